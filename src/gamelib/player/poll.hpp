#pragma once

#include "util/fn.hpp"

namespace userModel {

// Sets the clock by the server's; after ten minutes away the player logs in again.
void initServerTime();
// Asks every 30 seconds for payments that still need verifying, until `stopLoop`.
void req30Second();

// How a recovered payment reaches the home screen: `state<userModel::RechargeViews>()`.
struct RechargeViews {
  Callback refreshTopMsg;
};

}  // namespace userModel
