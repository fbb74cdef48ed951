#pragma once

#include <map>
#include <optional>
#include <string>

#include "scene/active/allianceWar/rules/rows.hpp"

// What the territory war's lists and popups decide, apart from drawing them.
namespace allianceWar {

// The fight report list's counters.
struct Tally {
  int attackWins = 0, defenceLosses = 0, net = 0;
  bool operator==(const Tally&) const = default;
};

// The own alliance attacked in the report; else it defended.
bool isOwnAttack(const FightReport& report, const AllianceKey& own);
Tally tallyOf(const std::vector<FightReport>& reports, const AllianceKey& own);
// Returned cards by prop, each counted.
std::map<int, int> cardCounts(const FightReport& report);

// The colour name of a rank row's texts.
const char* rankColour(int place, bool isEliminated);

// The declare state that an alliance's popup shows: one that may be declared on but has nothing to attack
// now is not attackable.
std::optional<DeclareState> shownState(std::optional<DeclareState> stored, const AllianceRankInfo& rank);

}  // namespace allianceWar
