#pragma once

#include <array>
#include <string>

#include "scene/active/unionClash/rules/rules.hpp"
#include "scene/active/unionClash/screens/stage.hpp"

namespace unionClash {

struct RankList;

// One list for the three rankings: players of the war, coalitions, players of the own coalition.
void openRankList(Stage* stage, const Model& model, RankType type);
// The own panel's four cells, in reading order; an empty label leaves its cell blank.
std::array<std::string, 4> ownCells(const UnionClashViewModel& model, RankType type, const RankList& list);

}  // namespace unionClash
