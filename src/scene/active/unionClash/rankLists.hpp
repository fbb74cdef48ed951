#pragma once

#include "scene/active/unionClash/rules.hpp"
#include "scene/active/unionClash/sceneHooks.hpp"

namespace unionClash {

// One list for the three rankings: players of the war, coalitions, players of the own coalition.
void openRankList(const Hooks& hooks, const Model& model, RankType type);

}  // namespace unionClash
