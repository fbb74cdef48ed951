#include "scene/active/country/screens/celebration.hpp"

#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "platform/display/image.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/particleDesigner.hpp"

namespace country {
namespace {

constexpr int celebrationIndex = 20;
constexpr Millis maskFade = 200ms;
constexpr double maskAlpha = 0.5;

}  // namespace

void showFoundingCelebration(Node parent) {
  // The back key removes it at once and lets the fanfare play on.
  const Popup popup = gUI::openPopup({.parent = parent,
                                      .maskAlpha = 1,
                                      .backIndex = celebrationIndex,
                                      .motion = PopupOptions::Motion::none,
                                      .closeSound = ""});
  const Node centre = popup.add(newGroup()).setAlpha(0);
  centre.add(newImage("assets/image/light/light10.png"));
  centre.add(particleDesigner::newEmitter("assets/particle/12_1.json"));
  centre.add(newImage("assets/image/scene/country/tip/1.png"));
  holdFlagFor(maskFade, popup.content(), PlayerFlag::isPlay, false);
  popup.onMaskTap([] {}, false);
  popup.mask().to({.time = maskFade, .alpha = maskAlpha});
  popup.content().after(maskFade, [popup, centre] {
    const int channel = gMusic::playEffect("up_bgm");
    centre.setAlpha(1);
    animations::popIn(centre);
    popup.onMaskTap(
        [popup, centre, channel] {
          animations::popOut(centre, {.onComplete = [popup, channel] {
                               gMusic::stopChannel(channel);
                               popup.removeSelf();
                             }});
        },
        false);
  });
}

}  // namespace country
