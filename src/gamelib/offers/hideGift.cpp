/*
 * Shows a hidden gift in two steps: `hideGift` opens the pop-up with a first effect and reports
 * the showing at once, and `reveal` adds the content 200 ms later. Both kinds share the layout; an
 * invitation also gets a button that leads to the packs and one that cancels, while an
 * announcement is closed by a tap on the mask. `onComplete` is handed to the pop-up as its close
 * callback.
 */
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/offers/giftOffers.hpp"
#include "gamelib/requests/reports.hpp"
#include "model/userModel.hpp"
#include "tools/animations.hpp"
#include "tools/layout.hpp"

namespace gUI {
namespace {

constexpr int shownPoint = 17, promptIndex = 1237;

void reveal(Popup popup, const HiddenGift& gift) {
  const Prefab root =
      popup.add(gFabsMgr("active.hiddenGiftView.hideGiftViewFabs").create("createHideRmbGiftView"));
  const Node unit = root["_imgResTip"];
  layout::leftInX(
      135, {createNumImg({.num = gift.iCondition, .imgType = 76, .parent = root, .y = unit.y()}), unit});
  root["_gEffect"].add(createEffectSprite({.name = "hideGift", .time = 1800ms, .loop = 0})).setAdditive();
  animations::breathingAlpha(root["_imgLight"], {.hideAlpha = 0.1});
  if (gift.iTriggerType == HiddenGift::Kind::invitation) {
    root["_gTip"].show();
    onClick(root["_btnGo"], [] { gFunc::gotoScene("active.limitWelfareView"); });
    popup.closeWith(root["_btnCancel"]);
  } else {
    // The closing tap is put on the mask only after a second, in place of the listeners it had
    // until then.
    popup.after(1s, [popup] { gFunc::setTap(popup.mask().clearListeners(), [popup] { popup.close(); }, 1); });
  }
  animations::popIn(root);
}

}  // namespace

Node hideGift(const HiddenGift& gift) {
  const Popup popup = openPopup({.parent = gift.parent,
                                 .backIndex = promptIndex,
                                 .motion = PopupOptions::Motion::none,
                                 .onClose = gift.onComplete});
  popup.add(createEffectSprite({.name = "guangquan", .time = 700ms})).at(0, 150).setAdditive();
  gReq::reqClientPoint(shownPoint, {gReq::vipAttachment(), concat("9:", gift.iCondition)});
  popup.after(200ms, [popup, gift] { reveal(popup, gift); });
  return popup;
}

}  // namespace gUI
