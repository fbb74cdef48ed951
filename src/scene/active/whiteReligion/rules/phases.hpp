#pragma once

#include <string>

#include "gamelib/navigation/activeState.hpp"

namespace whiteReligion {

// Every phase of the campaign keeps its last second: play begins only after the second of `aStart`.
inline constexpr ActivityTime::Edges edges = ActivityTime::throughEachEnd;

// The clock's phases with the day's hours inside play, by the codes that the server's texts number: point
// events pass only while `open`.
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

// The main view's count-down: the phase's label and the time left in it, or the end's text alone.
struct Countdown {
  std::string label, left;
  bool operator==(const Countdown&) const = default;
};
Countdown countdownAt(const ActivityTime& time, int64_t now);

// A route may be joined before the hours of a running day too.
constexpr bool mayJoin(Phase phase) { return phase >= Phase::preview && phase <= Phase::afterHours; }
// The rank award may be claimed from the end of the settlement on.
inline bool isSettled(const ActivityTime& time, int64_t now) { return now >= time.settledAt(); }

}  // namespace whiteReligion
