/*
 * Opens a pop-up with a result box, in the art of a win or a defeat, and hands back the box
 * instead of the pop-up. The two are tied together: removing the box removes the pop-up around it,
 * and with that the mask. isCanTap decides whether the player can dismiss it by the mask or has to
 * wait for the caller.
 */
#include "gamelib/dialogs/successBox.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "tools/particleDesigner.hpp"

namespace {

constexpr Millis armDelay = 500ms;

// Any imgBgType but 2 gets the winning art. A title path of the caller's replaces the title alone;
// the backing still follows the type.
Value artOf(const SuccessBoxOptions& options) {
  const bool isDefeat = options.imgBgType == 2;
  const std::string ownTitle = isDefeat ? "common/title/cn_title4" : "common/title/cn_title3";
  return {{"back", isDefeat ? "common/bg/3" : "common/bg/2"},
          {"title", options.imgTitlePath.empty() ? ownTitle : options.imgTitlePath}};
}

}  // namespace

SuccessBox SuccessBox::setImgBgHeight(double height) const {
  (*this)["_imgBg"].setHeight(height);
  return *this;
}

SuccessBox gNewUI::createSuccessBoxView(const SuccessBoxOptions& options) {
  const Popup popup = gUI::openPopup({.parent = options.parent,
                                      .maskAlpha = options.maskAlpha,
                                      .backIndex = options.isCanTap ? options.backIndex : backIndex::none,
                                      .motion = PopupOptions::Motion::popOut,
                                      .isCentred = false,
                                      .closesOnMaskTap = options.isCanTap,
                                      .armDelay = armDelay,
                                      .closeSound = "",
                                      .onClose = options.onComplete});
  // The flag is held for the same delay that the pop-up takes to arm, so both should keep using
  // armDelay.
  if (options.isCanTap) holdFlagFor(armDelay, popup, PlayerFlag::isServantBack, false);

  const Prefab box = popup.add(gFabsMgr("gamelib.awardFabs").create("createSuccessBox", artOf(options)));
  box.at(_MW, _MH - 50).onRemove([popup] { popup.removeSelf(); });
  box["_imgTitle"].setY(options.baseTitleY);
  if (options.isLightTitle) {
    // The light shares the title's y, and the particles sit 10 lower: -157 and -147 by default.
    // Moving baseTitleY moves all three.
    box["_gLight"].add(newImage("assets/newImage/scene/regression/image/6.png")).setY(options.baseTitleY);
  }
  if (options.isParticle) {
    box.add(particleDesigner::newEmitter("assets/particle/3.json")).setY(options.baseTitleY + 10);
  }
  return box.as<SuccessBox>();
}
