/*
 * Recovers orders that were paid but not yet verified. recoverCompletedOrders asks the server for
 * them and passes them to recoverOrders, which has them checked by checkRecharge and then
 * announces the gold, a VIP rise and any gift or fund that is due.
 */
#include "gamelib/purchase/orderRecovery.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/ceremonies/notices.hpp"
#include "gamelib/dialogs/rechargeDialogs.hpp"
#include "gamelib/net/gNet.hpp"
#include "gamelib/requests/recharge.hpp"
#include "model/userModel.hpp"
#include "sdks/sdk.hpp"
#include "util/context.hpp"

namespace gReq {
namespace {

void tellOnce(bool& isDue, const char* text) {
  // The flag is a reference into the user data and is cleared as it is read, so the text doesn't
  // come again until something sets it anew.
  if (std::exchange(isDue, false)) gUI::showTextOption({.texts = {text}, .showType = ShowType::okOnly});
}

void announce(const Verified& verified, int vipBefore) {
  if (verified.goldDelta > 0) {
    gUI::getGoldBox(verified.goldDelta, [=] {
      if (verified.isVipChanged) gUI::VIPUp(vipBefore, userModel::data().vipLV);
    });
    state<userModel::RechargeViews>().refreshTopMsg();
  }
  tellOnce(userModel::data().isSendMail, "验证成功，礼包将通过邮件发放，请及时领取。");
  tellOnce(userModel::data().isGetFund, "基金已激活，请前往基金活动界面领取。");
}

}  // namespace

void recoverOrders(const std::vector<std::string>& orderList, int verifyType, bool isSdkBack) {
  const sdk::Receipt receipt{.orderList = orderList,
                             .isRevalidation = 1,
                             .refreshGold = 1,
                             .isSdkBack = isSdkBack,
                             .isExitView = true,
                             .verifyType = verifyType};
  // The VIP level is captured before the request goes out; read inside the callback, it could
  // already be the new one.
  checkRecharge(receipt, [vipBefore = userModel::data().vipLV](const Verified& verified) {
    announce(verified, vipBefore);
  });
}

void recoverCompletedOrders() {
  constexpr int afterChannelSignal = 3;
  gNet::call("000004_R", {{"channelID", sdk::getChannel()}, {"areaType", runtimeData::data().areaType}},
             [](const Value& reply) {
               // Delivery is reported on each reply, even when no order is left to verify.
               sdk::deliverySuccess(2);
               if (!reply["unVerify"].empty())
                 recoverOrders(reply["unVerify"].texts(), afterChannelSignal, true);
             });
}

}  // namespace gReq
