#pragma once

#include "cUI/prefab.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "scene/active/limitAward/limitAwardViewModel.hpp"

// The panels over the goal list: an event's tiers, its progress ranking, the one-key result.
namespace limitAward {

PrefabModule layout();
Prefab createPiece(std::string_view builder);
// "第 n 档" in number pictures, centred on the origin.
Node createTierCaption(int tier);
// A tier's awards as the shared icon table, five a line, its middle column on the origin's line and its first
// line on the origin.
gUI::AwardGrid createTierAwards(const Awards& awards);

// `onClose` runs however the panel goes.
void showGoalDetail(Node screen, LimitAwardViewModel& model, const GoalEvent& event, Callback onClose = {});
void showProgressRank(Node screen, const LimitAwardViewModel& model, const GoalEvent& event);
void showOneKeyAwards(Node screen, const Awards& awards, size_t goals, Callback onClose);

}  // namespace limitAward
