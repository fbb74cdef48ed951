/*
 * Works out where an activity with daily hours stands at a given second, and watches for the
 * moments when that changes. The hours are derived afresh from the record and the day in question,
 * so nothing is stored between calls. The watch gathers every second at which the state could
 * change and lets the timer pick the first real change.
 */
#include "gamelib/navigation/activeState.hpp"

#include <array>

#include "gamelib/navigation/serverTimer.hpp"
#include "tools/timelib.hpp"

DailyHours hoursOfDay(const ActivityTime& time, int64_t at) {
  // The hours are counted back from the midnight that ends the day: `pStart` 10 opens 14 hours
  // before it, and `pEnd` 24 closes at that midnight itself.
  const int64_t midnight = timelib::get24Sec(at);
  return {.open = midnight - (24 - int64_t{time.pStart}) * timelib::hour,
          .close = midnight - (24 - int64_t{time.pEnd}) * timelib::hour};
}

DailyHours todayHours(const ActivityTime& time) { return hoursOfDay(time, timelib::getCurTime()); }

// The order decides overlaps: the end of the record beats everything, then the end of play, then
// the preview, and only within play do the daily hours count. Equal `pStart` and `pEnd` leave no
// running time.
ActiveState activeStateAt(const ActivityTime& time, int64_t at, PlayEnd end) {
  if (time.iEnd <= at) return ActiveState::over;
  if (time.aEnd < at || (time.aEnd == at && end == PlayEnd::excluded)) return ActiveState::awarding;
  if (at < time.aStart) return ActiveState::preview;
  const DailyHours hours = hoursOfDay(time, at);
  if (at < hours.open) return ActiveState::beforeHours;
  return hours.close <= at ? ActiveState::afterHours : ActiveState::running;
}

ActiveState getActiveState(const ActivityTime& time, PlayEnd end) {
  return activeStateAt(time, timelib::getCurTime(), end);
}

void watchHours(Node owner, const ActivityTime& time, const Callback& onChange) {
  // The hours are fixed here, at the time of the call.
  const DailyHours hours = todayHours(time);
  gFunc::atSecond(owner, hours.open, onChange);
  gFunc::atSecond(owner, hours.close, onChange);
}

namespace {

// The first second after `now` at which the state differs: the record's edges, the hours of today and of
// the next day, and midnight, where after the hours turns to before them.
std::optional<int64_t> nextChange(const ActivityTime& time, int64_t now, PlayEnd end) {
  const DailyHours today = hoursOfDay(time, now), next = hoursOfDay(time, now + timelib::day);
  // With the last second included, play ends one second later: an `aEnd` of 1000 changes the state
  // at 1001. Some candidates change nothing, such as an opening hour before `aStart`, hence the
  // comparison of states.
  std::array<int64_t, 8> seconds{time.aStart, time.aEnd + (end == PlayEnd::included),
                                 time.iEnd,   today.open,
                                 today.close, timelib::get24Sec(now),
                                 next.open,   next.close};
  return gFunc::firstChange(seconds, now, [&](int64_t second) { return activeStateAt(time, second, end); });
}

}  // namespace

void onStateChange(Node owner, const ActivityTime& time, Fn<void(ActiveState)> changed, PlayEnd end) {
  // Both callbacks hold their own copy of the record, so the caller's may go away. The state is
  // read again from the clock when the change fires.
  gFunc::atEachChange(
      owner, [time, end](int64_t now) { return nextChange(time, now, end); },
      [time, changed, end] { changed(getActiveState(time, end)); });
}
