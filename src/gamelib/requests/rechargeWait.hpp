#pragma once

#include "gamelib/requests/recharge.hpp"

namespace gUI {

// Waits 30 seconds for an order that is not confirmed yet, and asks again three times.
void recheargeDelayedFunc(const sdk::Receipt& receipt, Fn<void(const gReq::Verified&)> onVerified);

}  // namespace gUI
