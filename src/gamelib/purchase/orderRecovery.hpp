#pragma once

#include <string>
#include <vector>

#include "util/fn.hpp"

namespace gReq {

// Verifies orders that were paid outside any screen, and tells the player what they brought.
void recoverOrders(const std::vector<std::string>& orderList, int verifyType, bool isSdkBack = false);
// For the channel's order-complete signal: asks which orders are still unverified, and recovers them.
void recoverCompletedOrders();

}  // namespace gReq

namespace userModel {

// How a recovered payment reaches the home screen: `state<userModel::RechargeViews>()`.
struct RechargeViews {
  Callback refreshTopMsg;
};

}  // namespace userModel
