/*
 * Lays a dark mask over the parent with the founding art and its sparks still invisible, and
 * brings them in with the fanfare once the mask has faded in. From then on a tap plays the art
 * out, and only when that ends does the fanfare stop and the popup go.
 */
#include "scene/active/country/screens/celebration.hpp"

#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "scene/active/country/screens/court.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/particleDesigner.hpp"

namespace country {
namespace {

constexpr int celebrationIndex = 20;
constexpr Millis maskFade = 200ms;

}  // namespace

void showFoundingCelebration(Node parent) {
  // The back key removes it at once and lets the fanfare play on.
  const Popup popup = gUI::openPopup({.parent = parent,
                                      .maskAlpha = 1,
                                      .backIndex = celebrationIndex,
                                      .motion = PopupOptions::Motion::none,
                                      .closeSound = ""});
  const Prefab centre = popup.add(courtPiece("createCelebration")).as<Prefab>();
  centre.setAlpha(0);
  centre["_gSparks"].add(particleDesigner::newEmitter("assets/particle/12_1.json"));
  holdFlagFor(maskFade, popup.content(), PlayerFlag::isPlay, false);
  // An empty handler makes a tap during the fade do nothing. The closing handler is set further
  // down, where there is a channel for it to stop.
  popup.onMaskTap([] {}, false);
  popup.mask().to({.time = maskFade, .alpha = courtLayout().number("celebrationMask")});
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
