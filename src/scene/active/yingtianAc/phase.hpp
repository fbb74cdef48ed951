#pragma once

#include <string>

#include "gamelib/navigation/activityTime.hpp"

namespace yingtianAc {

// The codes as the server's texts number them; only `open` allows the academy's actions.
enum class Phase {
  open = 0,
  preview = 1,
  beforeHours = 2,
  afterHours = 3,
  settling = 4,
  closing = 5,
  over = 6
};

struct PhaseState {
  Phase code = Phase::over;
  std::string text;
};

// Today's daily hours, in server seconds.
struct Hours {
  int64_t open = 0, close = 0;
};
Hours todayHours(const ActivityTime& time);

PhaseState phaseAt(const ActivityTime& time, int64_t now, const Hours& today);

}  // namespace yingtianAc
