/*
 * Tells from an activity's times whether its entry is open and how its fight window stands.
 */
#include "scene/shared/boss/hours.hpp"

#include "tools/timelib.hpp"

namespace boss {

bool isOpenFromPlayAt(const ActivityTime& time, int64_t now) {
  return time.phaseAt(now) >= ActivityTime::Phase::running && time.isOpenAt(now);
}

bool isOpenFromPlay(const ActivityTime& time) { return isOpenFromPlayAt(time, timelib::getCurTime()); }

WindowStatus windowStatus(const ActivityTime& time, int64_t overAfter, ShutEdges shut) {
  // Both time arguments come from one reading of the clock, so they cannot disagree.
  const int64_t now = timelib::getCurTime();
  return windowStatus(now, timelib::get24Sec(now), overAfter, time.pStart, time.pEnd, shut);
}

}  // namespace boss
