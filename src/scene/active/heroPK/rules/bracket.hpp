#pragma once

#include <string>
#include <vector>

#include "scene/active/heroPK/rules/rows.hpp"

namespace heroPK {

struct BracketMatch {
  BracketEntrant one, two, winner;  // an open winner: undecided
};

struct Bracket {
  std::vector<std::vector<BracketMatch>> rounds;  // round 1 first, the final last
  BracketEntrant champion;
};

// `getMatchDetailsList`: the rounds that follow from the first round's pairs; an empty list stands for
// 2^(finalRound - 1) matches of open seats.
Bracket matchDetails(const std::vector<std::pair<BracketEntrant, BracketEntrant>>& firstRound,
                     int finalRound);

// The tab labels, "{1}强决赛" from 2^finalRound down to 4; none below two rounds.
std::vector<std::string> bracketTabs(int finalRound);

// "{1}强进{2}强决赛  {3}" for tab `tab` (from 1), or "最终决赛  {1}" for the last; the time once it is due.
std::string bracketTitle(int finalRound, int tab, int64_t start, int64_t now);

}  // namespace heroPK
