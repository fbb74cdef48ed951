/*
 * Keeps the player informed while an order is not confirmed yet. A dialog counts down 30 seconds,
 * and on the way the receipt goes back to checkRecharge, whose success closes the dialog and
 * reaches the caller.
 */
#include "gamelib/requests/rechargeWait.hpp"

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"

namespace gUI {
namespace {

constexpr int waitSeconds = 30, secondsBetweenTries = 9, firstRetryVerify = 21;

}  // namespace

void recheargeDelayedFunc(const sdk::Receipt& receipt, Fn<void(const gReq::Verified&)> onVerified) {
  const TextDialog dialog = showTextOption(
      {.texts = {"订单验证中，请耐心等待"}, .showType = ShowType::okOnly, .fontSize = 28, .okText = "关闭"});
  dialog["ok"].setY(dialog["ok"].y() + 20);
  const Prefab notes = dialog.add(gFabsMgr("gamelib.rechargeFabs").create("createWait"));
  notes.fill("_txtCountdown", timelib::format(waitSeconds));
  // While the dialog stands the poll leaves these orders alone.
  userModel::data().orderList = receipt.orderList;
  dialog.onRemove([] { userModel::data().orderList.clear(); });
  // A paid pack is granted once, also when its answer comes after the dialog was closed.
  const Fn<void(const gReq::Verified&)> finish = [dialog,
                                                  onVerified](const gReq::Verified& verified) mutable {
    dialog.removeSelf();
    std::exchange(onVerified, {})(verified);
  };
  const auto tick = [=, again = receipt, second = 0]() mutable {
    notes.fill("_txtCountdown", timelib::format(waitSeconds - ++second));
    // At 30 the countdown is hidden, but the dialog stays open with a new text.
    if (second == waitSeconds) {
      notes["_txtCountdown"].hide();
      dialog.refreshText({"由于网络波动，大人的订单还在", "验证中，请耐心等候"});
    } else if (second % secondsBetweenTries == 0) {
      // isRevalidation 0 keeps deliver from leaving the awards to the mail, and isExitView keeps a
      // failed retry from opening a second dialog.
      again.isRevalidation = 0;
      again.isExitView = true;
      again.isDelayVerify = 1;
      // Retries fall at 9, 18 and 27 seconds and send types 21, 22 and 23.
      again.verifyType = firstRetryVerify + second / secondsBetweenTries - 1;
      gReq::checkRecharge(again, finish);
    }
  };
  dialog.every(1s, tick, waitSeconds);
}

}  // namespace gUI
