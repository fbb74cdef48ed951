#pragma once

#include <optional>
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

// The first second after `now` at which the phase changes, if one is still to come: an edge of the record, or
// of the day's hours or the midnight between two days.
std::optional<int64_t> nextChange(const ActivityTime& time, int64_t now);
// Called at each change still to come, while `owner` lives, in place of a check every second.
void onPhaseChange(Node owner, const ActivityTime& time, Callback changed);

}  // namespace yingtianAc
