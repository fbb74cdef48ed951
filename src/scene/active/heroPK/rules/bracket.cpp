/*
 * Derives a whole knockout bracket from its first round, and words the tabs and titles that go
 * with it. Each round's winners are paired in order to form the next, down to a single match whose
 * winner is the champion. An undecided match passes an open seat onward, so later rounds keep
 * their shape before results exist.
 */
#include "scene/active/heroPK/rules/bracket.hpp"

#include <algorithm>

#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace heroPK {
namespace {

BracketEntrant winnerOf(const BracketEntrant& one, const BracketEntrant& two) {
  // An open seat is ruled out first, so that a bye opposite it doesn't advance an unknown entrant.
  if (one.isOpen || two.isOpen) return {};
  if (one.progress > two.progress || two.isBye()) return one;
  if (one.isBye()) return two;
  // Equal progress between two real entrants leaves the match undecided.
  if (one.progress == two.progress) return {};
  return two;
}

// Held at 2^62, as the count of finalists is: a damaged round list must not shift past the type.
int64_t field(int power) { return power < 0 ? 0 : int64_t{1} << std::min(power, 62); }

// Open seats stand in for a draw not yet made; beyond 2^10 matches nobody could scroll through them.
constexpr int mostOpenRounds = 11;

}  // namespace

Bracket matchDetails(const std::vector<std::pair<BracketEntrant, BracketEntrant>>& firstRound,
                     int finalRound) {
  std::vector<std::pair<BracketEntrant, BracketEntrant>> pairs = firstRound;
  // A `finalRound` of 4 gives 8 open matches, then rounds of 4, 2 and 1; zero gives no matches and
  // hence no rounds.
  if (pairs.empty()) pairs.resize(static_cast<size_t>(field(std::min(finalRound, mostOpenRounds) - 1)));
  Bracket bracket;
  for (size_t count = pairs.size(); count >= 1; count /= 2) {
    std::vector<BracketMatch>& round = bracket.rounds.emplace_back();
    for (const auto& [one, two] : pairs) round.push_back({one, two, winnerOf(one, two)});
    pairs.clear();
    // `count` and the pairs halve alike, both rounding down, so each round holds `count` matches;
    // an odd last winner gets no pair.
    for (size_t i = 0; i + 1 < round.size(); i += 2) pairs.emplace_back(round[i].winner, round[i + 1].winner);
  }
  if (!bracket.rounds.empty()) bracket.champion = bracket.rounds.back().front().winner;
  return bracket;
}

std::vector<std::string> bracketTabs(int finalRound) {
  std::vector<std::string> tabs;
  // A `finalRound` of 4 yields labels for 16, 8 and 4.
  for (int power = finalRound; power >= 2; --power)
    tabs.push_back(stringUtil::format("{1}强决赛", field(power)));
  return tabs;
}

std::string bracketTitle(int finalRound, int tab, int64_t start, int64_t now) {
  const std::string when = now >= start ? "本轮战斗已结束" : timelib::formatMDHMTime(start);
  // With `finalRound` 4, tab 1 reads 16 to 8, tab 2 reads 8 to 4, and tab 3 is the final.
  if (tab >= finalRound - 1) return "最终决赛  " + when;
  return stringUtil::format("{1}强进{2}强决赛  {3}", field(finalRound - tab + 1), field(finalRound - tab),
                            when);
}

}  // namespace heroPK
