#pragma once

#include <array>
#include <vector>

#include "gamelib/navigation/activityTime.hpp"
#include "model/deadRising/config.hpp"

// What the rank and award view reckons from the configuration and the dates. Nothing here draws.
namespace deadRising {

// The dates that a rank tab's strip runs on: a camp knocked out early settles from its early end, until
// the real end comes.
ActivityTime stripTime(const ActivityTime& time, int64_t earlyEnd, int64_t now);

// One card of the alliance tiers: a rank range with its two lists, the one of code 1 first.
struct TierPair {
  int first = 0, last = 0;
  std::array<Awards, 2> lists;
};

// Rows of one rank range make one pair, whatever order they are stored in; a list code other than 4 counts
// as the first list.
std::vector<TierPair> tierPairs(const std::vector<TierRow>& rows);

}  // namespace deadRising
