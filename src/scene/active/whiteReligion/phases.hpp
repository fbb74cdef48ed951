#pragma once

#include <string>

#include "gamelib/navigation/activeState.hpp"

namespace whiteReligion {

// The campaign's own phase codes: point events pass only while `open`.
enum class Phase {
  before = -1,
  preview = 0,
  beforeHours = 1,
  open = 2,
  afterHours = 3,
  settling = 4,
  claiming = 5,
  over = 6
};

struct TimeStatus {
  Phase phase = Phase::over;
  std::string text;
  int64_t bound = 0;  // when the phase ends
};

// `hours` are today's; `midnight` the coming one.
TimeStatus timeStatus(const ActivityTime& time, int64_t now, DailyHours hours, int64_t midnight);
// By the server clock.
TimeStatus timeStatus(const ActivityTime& time);

// A route may be joined before the hours of a running day too.
constexpr bool mayJoin(Phase phase) { return phase >= Phase::preview && phase <= Phase::afterHours; }
// The rank award may be claimed from the end of the settlement on.
constexpr bool isSettled(const ActivityTime& time, int64_t now) {
  return now >= time.aEnd + time.computeTime;
}

}  // namespace whiteReligion
