#include "scene/active/raiseArmy/screens/coolDown.hpp"

#include <algorithm>
#include <memory>

#include "gamelib/dialogs/numberImage.hpp"
#include "tools/animations.hpp"

namespace raiseArmy {
namespace {

constexpr int digitArt = 82;  // the shared digit pictures the count-down uses

void putDigit(Node slot, int digit) {
  slot.removeChildren();
  if (digit > 0) gUI::createNumImg({.num = digit, .imgType = digitArt, .parent = slot});
}

}  // namespace

int coolDownDigit(int firings) { return firings >= 3 ? 0 : 3 - firings; }

Task runCoolDown(Node owner, const CoolDownParts& parts, int64_t secondsLeft) {
  if (secondsLeft <= 0) {
    parts.overlay.hide();
    return {};
  }
  parts.overlay.show();
  for (const cui::Button& button : parts.buttons) button.setEnabled(false);
  // Held to a day: the timers count in finer units, where a longer wait from an answer would overflow.
  const Millis turn{std::min<int64_t>(secondsLeft, 86'400) * 1000};
  for (const Node& ring : parts.rings) {
    ring.cancelTweens();
    animations::circle(ring, turn);
  }
  for (const Node& slot : parts.digits) putDigit(slot, 3);
  auto firings = std::make_shared<int>(0);
  return owner.every(
      turn / 3,
      [parts, firings] {
        const int digit = coolDownDigit(++*firings);
        for (const Node& slot : parts.digits) putDigit(slot, digit);
        if (digit > 0) return;
        parts.overlay.hide();
        for (const cui::Button& button : parts.buttons) button.setEnabled(true);
      },
      3);
}

}  // namespace raiseArmy
