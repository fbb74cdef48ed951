/*
 * Chooses a countdown's text and colour name by where `now` falls between start and end, and puts
 * them on a text node.
 */
#include "gamelib/navigation/phaseCountdown.hpp"

#include "cUI/gColor.hpp"
#include "tools/timelib.hpp"

namespace gUI {

CountdownLine phaseCountdownAt(int64_t start, int64_t end, int64_t now, const CountdownTexts& texts) {
  if (now < start) return {texts.before + timelib::format(start - now), ""};
  // The start belongs to the running phase and the end does not: from 100 to 200, 100 is green and
  // 200 red.
  if (now < end) return {texts.during + timelib::format(end - now), "green"};
  return {texts.ended, "red"};
}

void showPhaseCountdown(Node text, int64_t start, int64_t end, int64_t now, const CountdownTexts& texts) {
  const CountdownLine line = phaseCountdownAt(start, end, now, texts);
  text.setText(line.text);
  if (const auto color = gColor::getColor(line.ink)) text.setFillColor(*color);
}

}  // namespace gUI
