#pragma once

#include "platform/display/node.hpp"
#include "scene/active/war/rewardModel.hpp"
#include "scene/shared/allianceFight/matchCard.hpp"

namespace war {

struct RewardViewOptions {
  Node view;  // the scene's
  RewardModel* model = nullptr;
  allianceFight::MatchCardModel* cards = nullptr;  // for the rank lists' rows
  Callback refreshEnter;                           // when the screen closes
};

// The rank rewards of both stages, their rank lists, the MVP vote and the points exchange. The models outlive
// the scene's view.
Node showRewardView(const RewardViewOptions& options);

// The rank list of a stage, over `view`: the promotion list as stored, the final list once it is fetched.
void showRankList(const RewardViewOptions& options, Stage stage);

}  // namespace war
