#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "util/fn.hpp"
#include "util/value.hpp"

namespace runtimeData {

// Builds the product list once a run, then calls `onReady`. `answer` is that of "000004_R", if the caller has
// it.
void setProductList(Callback onReady, const Value& answer = {});
// The recharge entry of every screen.
void gotoRechargeScene();

}  // namespace runtimeData

namespace gUI {

// Asks a player who is short of gold whether to recharge.
Popup gotoRecharge();

}  // namespace gUI
