#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "util/value.hpp"

// A count from an answer or a table (stock, times bought, props held), held within 0 and the top of int32_t,
// so that sums and differences of such counts, and their products with a price, cannot overflow.
inline int64_t countFrom(const Value& cell) {
  return std::clamp<int64_t>(cell.integer(), 0, std::numeric_limits<int32_t>::max());
}

// A count the client itself steps one at a time (fights of a day, a roster's kills, worships used), held
// within 0 and a million: above any the rules reach, and far below the top of int, so counting on from it
// cannot overflow.
inline int tallyFrom(const Value& cell) {
  constexpr int64_t mostTally = 1'000'000;
  return static_cast<int>(std::clamp<int64_t>(cell.integer(), 0, mostTally));
}
