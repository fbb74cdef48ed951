#pragma once

#include <string>

#include "gamelib/navigation/activeState.hpp"

namespace yingtianAc {

// The clock's phases with the day's hours inside play, by the codes that the server's texts number; only
// `open` allows the academy's actions.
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

// Over from `iEnd` on, even while a settlement outlasts it; before the preview the day's hours count as in
// play.
PhaseState phaseAt(const ActivityTime& time, int64_t now, const DailyHours& today);

}  // namespace yingtianAc
