/*
 * Works out, without drawing anything, which matches a tab lists, who goes through and how many
 * rows the list needs.
 */
#include "scene/active/refute/screens/bracket.hpp"

namespace refute {

TabMatches tabMatches(const std::vector<BracketRound>& teamInfo, int rounds) {
  if (teamInfo.empty()) return {};
  const BracketRound& first = teamInfo[0];
  if (teamInfo.size() == 1) return {first.matches, {}};
  const BracketRound& second = teamInfo[1];
  // With 4 rounds, id 3 holds the semi-finals and id 4 the final. This branch and the next accept
  // the two in either order.
  if (first.roundID == rounds - 1) {
    if (second.matches.empty()) return {first.matches, {}};
    return {first.matches, second.matches.front()};
  }
  if (first.roundID == rounds) {
    if (first.matches.empty()) return {second.matches, {}};
    return {second.matches, first.matches.front()};
  }
  return {first.matches, {}};
}

Winner winnerOf(const MatchRow& match) {
  // Tested first, so two empty sides with an open result give one.
  if (match.result == 1 || match.two.isBye()) return Winner::one;
  if (match.result == 2 || match.one.isBye()) return Winner::two;
  return Winner::none;
}

void markByes(MatchRow& match) {
  if (match.one.isBye())
    match.one.name = "空";
  else if (match.two.isBye())
    match.two.name = "空";
}

BracketPlan planOf(int tab, const std::vector<RoundRow>& schedule, int64_t matches) {
  const auto n = std::ssize(schedule);
  if (n < 2 || tab < 1 || tab > n - 1) return {};
  const RoundRow& round = schedule[static_cast<size_t>(tab - 1)];
  // Until matches are known, goingOn stands in for their number.
  const int64_t m = matches > 0 ? matches : round.goingOn;
  const int pairs = static_cast<int>((m + 1) / 2);
  if (tab < n - 1) return {false, pairs};
  // With 5 matches and 4 entering, pairs is 3: the final's row covers matches 1 and 2, and two
  // more rows cover the rest. Otherwise the final's row is enough.
  if (round.entering < m) return {true, pairs};
  return {true, 1};
}

}  // namespace refute
