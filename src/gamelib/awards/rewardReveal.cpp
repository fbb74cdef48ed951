#include "gamelib/awards/rewardReveal.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "platform/time/sequence.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/particleDesigner.hpp"

namespace gUI {
namespace {

constexpr Millis sealTime = 800ms, pause = 200ms, slideTime = 300ms,
                 revealTime = sealTime + pause + slideTime;
constexpr int columns = 5;

void addIcons(Node holder, Awards awards) {
  awards.resize(gUI::awardRowCount(awards) * columns);
  for (int slot = 0; slot < std::ssize(awards); ++slot) {
    const int row = slot / columns;
    holder.add(gUI::createIconWithNumNotTap(awards[slot]))
        .setScale(0.9)
        .at(120 * (slot % columns), row == 0 ? 220 : 240 + 120 * row);
  }
}

}  // namespace

Popup showRewardReveal(const Awards& awards, const RevealOptions& options) {
  if (awards.empty()) return {};
  const int channel = gMusic::playEffect("up_bgm");
  const Popup popup = gUI::openPopup({.parent = options.parent,
                                      .backIndex = options.backIndex,
                                      .motion = PopupOptions::Motion::none,
                                      .isCentred = false,
                                      .closesOnMaskTap = true,
                                      .armDelay = options.armDelay.value_or(revealTime),
                                      .closeDelay = 100ms,
                                      .closeSound = "",
                                      .onClose = [channel, onClose = options.onClose] {
                                        gMusic::stopChannel(channel);
                                        onClose();
                                      }});
  if (options.holdsPlay) holdFlagFor(revealTime, popup, PlayerFlag::isPlay, false);
  const Prefab root = popup.add(gFabsMgr("shared.awardTierFabs").create("createReveal"));
  Sequence(root)
      .await([root](Callback next) { animations::seal(root["_imgTitle"], {sealTime, next}); })
      .wait(pause)
      .await([root, rows = gUI::awardRowCount(awards)](Callback next) {
        root["_imgPanel"].setHeight(200 + 122 * rows).show();
        animations::slideIn(root["_imgRibbon"], {slideTime, next});
      })
      .play([root, awards, caption = options.caption] {
        root["_txtCaption"].setText(caption);
        addIcons(root["_gIcons"], awards);
        root.add(particleDesigner::newEmitter("assets/particle/4.json")).at(_MW, 480);
      });
  return popup;
}

}  // namespace gUI
