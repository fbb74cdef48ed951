#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/war/screens/rewardView.hpp"

namespace war {

struct RewardTabOptions {
  Node content;   // emptied when the tab is left
  Prefab screen;  // the rewards screen
  Node view;      // the scene's, which takes the award view
  WarModel model;
  Stage stage = Stage::final;
};

// The tiers of one stage with the phase strip under them, redrawn as the stage's ranks and claims change.
void createRewardTab(const RewardTabOptions& options);

}  // namespace war
