#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/rechargeAward/rechargeAwardViewModel.hpp"

namespace rechargeAward {

// What the screen lends to the tab in sight.
struct TabHost {
  RechargeAwardViewModel& model;
  Node screen;
  Node page;  // goes when another tab is chosen
  // Shows the hidden-gift prompt if one is due, and then goes on.
  Fn<void(Callback)> afterHiddenGift;
};

void showDailyTab(const TabHost& host);
void showRebateTab(const TabHost& host);
void showAccumulativeTab(const TabHost& host);

}  // namespace rechargeAward
