/*
 * Carries a purchase from its order to its delivery. An order request yields an order id,
 * expectOrder ties a delivery to an id, and after the payment checkRecharge asks the server to
 * verify the receipt. A verified receipt first updates the player's data, then hands over the
 * expected deliveries, then reports to the caller. An unverified one goes to the waiting dialog,
 * which comes back through checkRecharge. Deliveries wait in Expected, and the last gift order's
 * id waits in userModel for a cancel.
 */
#include "gamelib/requests/recharge.hpp"

#include "cUI/cui.hpp"
#include "data/logServerUtil.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/net/gNet.hpp"
#include "gamelib/requests/rechargeWait.hpp"
#include "model/applyAward.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "sdks/sdk.hpp"
#include "tools/common.hpp"
#include "util/context.hpp"
#include "util/stringUtil.hpp"
#include "util/tablelib.hpp"

namespace gReq {
namespace {

struct GiftCodes {
  const char *order, *cancel;
};

// Filled by expectOrder; an entry leaves once its order is verified or forgotten.
struct Expected {
  std::map<std::string, Delivery> byOrder;
};

GiftCodes codesOf(int sType) {
  if (sType == 1 || sType == 2) return {"990401", "990402"};
  // An sType other than 1, 2 and 4 is handled as a plain pack.
  return sType == 4 ? GiftCodes{"990501", "990502"} : GiftCodes{"990201", "990202"};
}

Value buyer() { return {{"userID", userModel::data().userID}, {"areaType", runtimeData::data().areaType}}; }

// The vitality that a new VIP level adds is there at once.
void raiseVitality(int newVipLV) {
  const int before = userModel::getVitalityMax(userModel::data().vipLV),
            after = userModel::getVitalityMax(newVipLV);
  // Children who are not adults gain the difference of the two maxima, up to the new one: when it
  // rises from 5 to 8, a child with 1 ends at 4 and one with 7 at 8. The sum is 64-bit so that it
  // cannot overflow before it is capped.
  for (auto& [id, child] : userModel::data().childs) {
    if (!child.isAdult)
      child.trainTimes =
          static_cast<int>(std::min<int64_t>(int64_t{child.trainTimes} + after - before, after));
  }
}

Verified applyVerification(const sdk::Receipt& receipt, const Value& info) {
  auto& player = userModel::data();
  if (!receipt.isSdkBack) sdk::deliverySuccess(1);
  if (receipt.productID && !tablelib::contains(player.firstRecharge, concat(*receipt.productID))) {
    player.firstRecharge.push_back(concat(*receipt.productID));
  }
  // Gold, VIP level, RMB and card times that are missing from the answer fall back to the present
  // values and so change nothing.
  const int64_t gold = info[1].integer(player.gold);
  const int vipLV = info[2].asInt(player.vipLV);
  auto& cards = userModel::sceneData();
  // Compares with the old level and gold, so it must be built before they are overwritten below.
  // goldDelta is reported even when refreshGold is 0 and the gold stays.
  const Verified verified{vipLV != player.vipLV, info[4].integer(cards.monthOvertime),
                          info[5].integer(cards.yearOvertime),
                          floorToInteger(static_cast<double>(gold) - player.gold)};
  // Reads the old level from the player, so it runs before vipLV is set.
  if (verified.isVipChanged) raiseVitality(vipLV);
  if (receipt.refreshGold != 0) player.gold = gold;
  player.vipLV = vipLV;
  player.RMB = info[3].integer(player.RMB);
  cards.monthOvertime = verified.monthOvertime;
  cards.yearOvertime = verified.yearOvertime;
  if (info.has(7)) player.fundData.set(2, info[6]).set(8, info[7]);
  player.isSendMail = info[8] == 1;
  player.isGetFund = info[9] == 1;
  return verified;
}

void deliver(const sdk::Receipt& receipt, const Verified& verified) {
  // A recovered pack that the server has put into the mail is claimed there.
  const bool isMailed = receipt.isRevalidation != 0 && userModel::data().isSendMail;
  for (const std::string& orderID : receipt.orderList) {
    // Extracting takes the entry out before anything is granted, so a later verification of the
    // same order finds nothing. A mailed order is taken out as well, without a call to its
    // onDelivered.
    const auto expected = state<Expected>().byOrder.extract(orderID);
    if (!expected || isMailed) continue;
    const int64_t gold = userModel::data().gold;
    userModel::award(expected.mapped().awards);
    // The server's gold already includes the pack's.
    if (receipt.refreshGold != 0) userModel::data().gold = gold;
    expected.mapped().onDelivered(verified);
  }
}

void verify(const sdk::Receipt& receipt, Fn<void(const Verified&)> onVerified) {
  const Value fields{
      {"userAccount", sdk::getUID()},           {"channelID", sdk::getChannel()},
      {"cVer", runtimeData::data().ver},        {"gameID", sdk::getGameID()},
      {"subAppID", sdk::getSubAppID()},         {"orderList", stringUtil::join(receipt.orderList, ",")},
      {"isObm", runtimeData::isIOS() ? 1 : 2},  {"isRevalidation", receipt.isRevalidation},
      {"isDelayVerify", receipt.isDelayVerify}, {"verifyType", receipt.verifyType}};
  gNet::call("990100", fields, [=](const Value& reply) {
    if (reply["stat"] == gNet::status::ok) {
      const Verified verified = applyVerification(receipt, reply["info"]);
      deliver(receipt, verified);
      return onVerified(verified);
    }
    // Retries from the waiting dialog set isExitView; without this return each failed retry would
    // open another dialog.
    if (receipt.isExitView) return;
    gUI::recheargeDelayedFunc(receipt, [onVerified](Verified verified) {
      verified.status = gNet::status::okWithReservation;
      onVerified(verified);
    });
  });
}

}  // namespace

void reqBefoRecharge(int index, OrderHandler onOrder) {
  const sdk::Product product = sdk::getProductList()[index];
  const std::string orderID = concat(userModel::data().userID, "-", common::generalGUID(), "-", index);
  const Value order{{"channelID", sdk::getChannel()},
                    {"deviceID", runtimeData::data().deviceID},
                    {"orderID", orderID},
                    {"index", index},
                    {"productID", product.id},
                    {"productName", product.productName}};
  gNet::call(runtimeData::data().isOurSDK ? "000005_R" : "000003_R", buyer().merge(order),
             [=](const Value& reply) {
               logServerUtil::doLog({.logType = logServerUtil::LogType::recharge,
                                     .payID = orderID,
                                     .payName = product.productName,
                                     .payNum = floorToInteger(product.price),
                                     .payState = "开始"});
               // The server's id takes the place of the local one if the answer has it; the log
               // above keeps the local one.
               onOrder(reply["ID"].text(orderID));
             });
}

void reqBefoRechargeGS(int giftID, int sType, OrderHandler onOrder) {
  gNet::call(codesOf(sType).order, buyer().merge({{"giftID", giftID}, {"giftType", sType}}),
             [onOrder](const Value& reply) {
               // reqRMBCancel sends this id; a newer gift order replaces it.
               userModel::data().rmbOrderID = reply["orderID"].text();
               onOrder(reply["orderID"].text());
             });
}

// `sType` must be the one the order was made with, since it picks the matching cancel code.
void reqRMBCancel(Callback done, int sType) {
  const Value order{{"orderID", userModel::data().rmbOrderID}, {"giftType", sType}};
  gNet::call(codesOf(sType).cancel, buyer().merge(order), [=](const Value& reply) {
    const Value& count = reply["GiftBuyTimes"];
    if (count.has(1)) userModel::setRmbGiftBuyNum({count[1].asInt(), count[2].asInt(), sType});
    done();
  });
}

void expectOrder(const std::string& orderID, const Delivery& delivery) {
  state<Expected>().byOrder[orderID] = delivery;
}

// Verifying a forgotten order still updates the player's data but grants no awards.
void forgetOrder(const std::string& orderID) { state<Expected>().byOrder.erase(orderID); }

void checkRecharge(const sdk::Receipt& receipt, Fn<void(const Verified&)> onVerified) {
  // No second purchase can begin between the payment and its verification.
  const Node blocker = cui::newMaskLayer(frontLayer());
  stage().after(500ms, [=] {
    blocker.removeSelf();
    verify(receipt, onVerified);
  });
}

}  // namespace gReq
