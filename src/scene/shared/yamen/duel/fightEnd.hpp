#pragma once

#include <optional>
#include <string>

#include "cUI/prefab.hpp"
#include "platform/display/node.hpp"
#include "scene/shared/yamen/court.hpp"

// The views that close a duel: its result box and the kill-streak award.
namespace yamen {

struct FightEndParams {
  std::optional<std::string> strScore;  // "衙门分数" when absent
  Node parent;  // for an activity's own end view; the stock one builds in the court's group
};

// The streak progress into a result's lines (`_gHint`, `_imgStreak`, `_gStreakNum`, `_gNeed`, `_gNeedNum`,
// `_imgNeed`, `_imgReached`); true when the award has fallen due.
bool showStreak(const Prefab& lines, const yamen::Model& model, int64_t kills);

// The box after one replayed duel. `onClose` runs once the player has closed it and, when the duel completed
// a kill streak, the award after it.
Node createFightEndView(const Court& court, Callback onClose, const FightEndParams& options = {});
using FightEndView = Fn<Node(const Court& court, Callback onClose, const FightEndParams& options)>;

// Six face-down cards; the player turns one to claim the streak's award. In the court's group by default.
Node winAward(const Court& court, int64_t winNum, Callback onClose = {}, Node parent = {});

}  // namespace yamen
