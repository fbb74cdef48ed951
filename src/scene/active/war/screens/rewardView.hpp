#pragma once

#include "platform/display/node.hpp"
#include "scene/active/war/rules/rewardRules.hpp"
#include "scene/active/war/screens/panels.hpp"

namespace war {

// The rank rewards of both stages, their rank lists, the MVP vote and the points exchange.
Node showRewardView(Node view, const WarModel& model);

// The rank list of a stage, over `view`: the promotion list as stored, the final list once it is fetched.
void showRankList(Node view, const WarModel& model, Stage stage);

// What a stage reads of the model.
ActivityTime stageTime(const WarViewModel& model, Stage stage);
Rank stageRank(const WarViewModel& model, Stage stage);

}  // namespace war
