#pragma once

#include <cstdint>
#include <map>

// A player's activity points of the tournament: earned by the rounds that the alliance or the admired
// alliance wins, spent in the exchange.
namespace server::war {

struct Points {
  int64_t integral = 1800;           // the mid-game account has earned some already
  std::map<int, int64_t> exchanged;  // exchange id to the exchanges made
};

}  // namespace server::war
