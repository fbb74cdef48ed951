#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/war/rewardView.hpp"

namespace war {

struct RewardTabOptions {
  Node content;   // emptied when the tab is left
  Prefab screen;  // the rewards screen
  Screen view;    // the scene's, which takes the award view
  Stage stage = Stage::final;
  Callback refreshRedFun;
};

// The tiers of one stage with the phase strip under them.
void createRewardTab(const RewardTabOptions& options);

}  // namespace war
