/*
 * Settles what the war's lists and popups show, purely from the reports, ranks and states passed
 * in.
 */
#include "scene/active/allianceWar/rules/panelRules.hpp"

namespace allianceWar {

bool isOwnAttack(const FightReport& report, const AllianceKey& own) { return report.attacker == own; }

// A won attack raises the net and a lost defence lowers it, so two of the first and one of the
// second give 1. Failed attacks, held defences and pending battles change nothing.
Tally tallyOf(const std::vector<FightReport>& reports, const AllianceKey& own) {
  Tally tally;
  for (const FightReport& report : reports) {
    const bool isAttack = isOwnAttack(report, own);
    if (isAttack && report.result == ResultCode::attackerWon) ++tally.attackWins, ++tally.net;
    if (!isAttack && report.result == ResultCode::attackerWon) ++tally.defenceLosses, --tally.net;
  }
  return tally;
}

std::map<int, int> cardCounts(const FightReport& report) {
  std::map<int, int> counts;
  for (const int card : report.cardsBack) ++counts[card];
  return counts;
}

const char* rankColour(int place, bool isEliminated) {
  if (isEliminated) return "gray";
  switch (place) {
    case 1: return "red";
    case 2: return "deepYellow";
    case 3: return "green";
    default: return "color1";
  }
}

// Only an open state is overridden; own, declared and an empty value pass through even when the
// rank says unattackable.
std::optional<DeclareState> shownState(std::optional<DeclareState> stored, const AllianceRankInfo& rank) {
  if (stored == DeclareState::open && !rank.isAttackable) return DeclareState::unattackable;
  return stored;
}

}  // namespace allianceWar
