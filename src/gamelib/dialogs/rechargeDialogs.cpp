/*
 * Shows an amount of gold in a small pop-up with a confirm button and, unless showType is okOnly,
 * a cancel button. Confirming and the back key both lead to okListener; cancelling closes the
 * pop-up without it.
 */
#include "gamelib/dialogs/rechargeDialogs.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "gamelib/dialogs/frames.hpp"
#include "tools/layout.hpp"

namespace gUI {
namespace {

Prefab piece(const char* builder) { return gFabsMgr("gamelib.rechargeFabs").create(builder); }

}  // namespace

void getGoldBox(int64_t addGold, Callback okListener, ShowType showType) {
  const Popup popup = openPopup({.maskAlpha = 0.2,
                                 .backIndex = 5,
                                 .motion = PopupOptions::Motion::popIn,
                                 .closeDelay = 2ms,
                                 .onBack = okListener});
  const CommonBox box = gNewUI::createCommonBox(1, popup);
  // With the frame's own button hidden, the buttons below and the back key are the ways to close.
  box.btnClose().hide();
  box.imgBase().setY(box.imgBase().y() - 20);
  const Prefab lines = popup.add(piece("createGoldBox"));
  // The amount is set before the row is centred, because its width depends on the digits.
  lines["_txtGold"].setText(addGold);
  layout::centerInX(0, 5, {lines["_txtGot"], lines["_imgGold"], lines["_txtGold"]});
  const bool hasCancel = showType != ShowType::okOnly;
  popup
      .add(createCommonButton(
          {.text = "确定", .onRelease = [=] { popup.close(okListener); }, .btnNewType = 2}))
      .at(hasCancel ? -130 : 0, 155);
  if (hasCancel)
    popup.add(createCommonButton({.text = "取消", .onRelease = [=] { popup.close(); }, .btnNewType = 3}))
        .at(130, 155);
}

}  // namespace gUI
