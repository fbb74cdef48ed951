/*
 * Finds the phase of a moment in the campaign by testing the bounds from earliest to latest, so
 * that each test relies on the earlier ones having failed and the day's hours count only after
 * `aStart` and up to `aEnd`.
 */
#include "scene/active/whiteReligion/phases.hpp"

#include "tools/timelib.hpp"

namespace whiteReligion {

TimeStatus timeStatus(const ActivityTime& time, int64_t now, DailyHours hours, int64_t midnight) {
  constexpr const char* notStarted = "活动未开始";
  constexpr const char* ended = "活动已结束";
  if (now < time.iStart) return {Phase::before, notStarted, time.iStart};
  if (now <= time.aStart) return {Phase::preview, notStarted, time.aStart};
  if (now <= time.aEnd) {
    if (now <= hours.open) return {Phase::beforeHours, "当天活动未开始", hours.open};
    if (now <= hours.close) return {Phase::open, "", hours.close};
    return {Phase::afterHours, "当天活动已结束", midnight};
  }
  // With `aEnd` 1000 and `computeTime` 200, second 1200 still settles and 1201 is claiming, if
  // `iEnd` is later.
  const int64_t settled = time.aEnd + time.computeTime;
  if (now <= settled) return {Phase::settling, ended, settled};
  if (now <= time.iEnd) return {Phase::claiming, ended, time.iEnd};
  return {Phase::over, ended, time.iEnd};
}

TimeStatus timeStatus(const ActivityTime& time) {
  return timeStatus(time, timelib::getCurTime(), todayHours(time), timelib::get24Sec());
}

}  // namespace whiteReligion
