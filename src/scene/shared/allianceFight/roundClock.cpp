/*
 * Works out where a round stands in time and what its row says. `RoundTimes::of` derives the lock
 * and result seconds from the start, `readClock` turns them and the current second into a phase
 * with a countdown, and `runRoundClock` repeats that reading for as long as the owner node exists.
 */
#include "scene/shared/allianceFight/roundClock.hpp"

#include "gamelib/navigation/serverTimer.hpp"
#include "util/mathlib.hpp"

namespace allianceFight {

// A label without a blank comes back whole, since `find` then gives `npos`.
std::string RoundRow::name() const { return label.substr(0, label.find(' ')); }

RoundTimes RoundTimes::of(int64_t start, int64_t countingTime, int64_t lockSeconds) {
  // The times and spans come from answers and tables.
  return {.start = start,
          .result = mathlib::added(start, countingTime),
          .lock = mathlib::subtracted(start, lockSeconds)};
}

std::string ClockReading::label() const {
  switch (phase) {
    case Phase::locked: return "开战倒计时：";
    case Phase::running: return "结算倒计时：";
    default: return "";
  }
}

// Tested from the latest time back, so each boundary second belongs to the later phase. With lock
// 900, start 1000 and result 1300, second 950 reads locked with 50 left, 1000 reads running with
// 300 left, and 1300 reads resulted.
ClockReading readClock(const RoundTimes& times, int64_t now) {
  using Phase = ClockReading::Phase;
  if (now >= times.result) return {Phase::resulted, 0};
  if (now >= times.start) return {Phase::running, times.result - now};
  if (now >= times.lock) return {Phase::locked, times.start - now};
  return {Phase::early, 0};
}

std::string revealText(const std::vector<RoundRow>& schedule, size_t index) {
  // The bounds test must stay first, as it guards the read of `schedule[index]`; the test for 0
  // guards `index - 1` below.
  if (index >= schedule.size() || schedule[index].depth <= 0 || index == 0) return "晋级赛后揭晓";
  return schedule[index - 1].name() + "后揭晓";
}

void runRoundClock(Node owner, const RoundTimes& times, ClockHooks hooks) {
  gFunc::everySecond(owner, [times, onTick = hooks.onTick](int64_t now) { onTick(readClock(times, now)); });
  gFunc::atSecond(owner, times.lock, hooks.atLock);
  gFunc::atSecond(owner, times.result, hooks.atResult);
}

}  // namespace allianceFight
