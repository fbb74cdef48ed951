#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "util/mathlib.hpp"
#include "util/value.hpp"

// Seconds since the epoch for some two thousand years: times and spans from answers and tables are held
// within 0 and this, so sums of a few of them never overflow.
inline constexpr int64_t longestSeconds = int64_t{1} << 36;

// A span in minutes from an answer or a table, which may hold a fraction: half a minute is 30 seconds. It is
// held as the seconds are.
inline constexpr double longestMinutes = double(longestSeconds) / 60;

inline double minutesFrom(const Value& cell, double fallback = 0) {
  return std::clamp(cell.number(fallback), 0.0, longestMinutes);
}

// The whole seconds of such a span, the nearest where a fraction falls between two.
inline int64_t secondsOfMinutes(double minutes) {
  return mathlib::wholeOf(std::round(std::clamp(minutes, 0.0, longestMinutes) * 60));
}
