#pragma once

#include "model/award.hpp"
#include "sdks/payment.hpp"

// The road of a purchase: an order, its payment through the channel, then its verification.
namespace gReq {

using OrderHandler = Fn<void(const std::string& orderID)>;

// Cards and funds, by product index.
void reqBefoRecharge(int index, OrderHandler onOrder);
// `sType` is 0 for a plain pack, 1 weekly, 2 monthly, 4 for returning players.
void reqBefoRechargeGS(int giftID, int sType, OrderHandler onOrder);
// Takes back the count of the last gift order.
void reqRMBCancel(Callback done = {}, int sType = 0);

struct Verified {
  bool isVipChanged = false;
  int64_t monthOvertime = 0, yearOvertime = 0;
  int64_t goldDelta = 0;
  int status = 1;  // -7 when it took the waiting dialog
};
void checkRecharge(const sdk::Receipt& receipt, Fn<void(const Verified&)> onVerified);

// What an order brings. It is handed over once, by whichever road first verifies the order, unless it goes by
// mail.
struct Delivery {
  Awards awards;
  Fn<void(const Verified&)> onDelivered;
};
void expectOrder(const std::string& orderID, const Delivery& delivery);
void forgetOrder(const std::string& orderID);

}  // namespace gReq
