#pragma once

#include <cstdint>

#include "util/fn.hpp"

namespace userModel {

// Sets the clock by the server's; after ten minutes away the player logs in again.
void initServerTime();
// Asks every 30 seconds for payments that still need verifying, until `stopLoop`.
void req30Second();

// What the poll shows of the home screen: `state<userModel::RechargeViews>()`.
struct RechargeViews {
  Fn<void(int64_t gold, Callback onOk)> showGoldBox;
  Callback refreshTopMsg;
};

}  // namespace userModel
