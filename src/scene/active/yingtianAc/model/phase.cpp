/*
 * Joins the activity's clock with the day's opening hours into one phase, and finds the second at
 * which that phase next changes. phaseAt decides the phase, nextChange tests the possible seconds
 * through it, and onPhaseChange gives nextChange to the timer.
 */
#include "scene/active/yingtianAc/model/phase.hpp"

#include <array>

#include "gamelib/navigation/serverTimer.hpp"
#include "tools/timelib.hpp"

namespace yingtianAc {
namespace {

// The opening second counts as open, the closing second no longer does.
PhaseState dayStatus(int64_t now, const DailyHours& today) {
  if (now < today.open) return {Phase::beforeHours, "今日活动未开始"};
  if (now >= today.close) return {Phase::afterHours, "今日活动已结束"};
  return {Phase::open, "进行中"};
}

// Takes the hours of the day that `at` falls on, so a second of tomorrow is judged by tomorrow's
// hours.
Phase codeAt(const ActivityTime& time, int64_t at) { return phaseAt(time, at, hoursOfDay(time, at)).code; }

}  // namespace

PhaseState phaseAt(const ActivityTime& time, int64_t now, const DailyHours& today) {
  using Clock = ActivityTime::Phase;
  if (now >= time.iEnd) return {Phase::over, "活动已结束"};
  switch (time.phaseAt(now)) {
    case Clock::before:
    case Clock::running: return dayStatus(now, today);
    case Clock::preview: return {Phase::preview, "活动未开始"};
    case Clock::settling: return {Phase::settling, "活动结算中"};
    case Clock::claiming:
    case Clock::over: break;
  }
  // Same text as `over` but another code, so reaching `iEnd` still counts as a change.
  return {Phase::closing, "活动已结束"};
}

std::optional<int64_t> nextChange(const ActivityTime& time, int64_t now) {
  // Tomorrow's hours are needed because after today's close the next change may be midnight, when
  // afterHours turns into beforeHours.
  const DailyHours today = hoursOfDay(time, now), next = hoursOfDay(time, now + timelib::day);
  std::array<int64_t, 10> seconds{time.iStart, time.aStart, time.aEnd, time.settledAt(),       time.iEnd,
                                  today.open,  today.close, next.open, timelib::get24Sec(now), next.close};
  return gFunc::firstChange(seconds, now, [&](int64_t second) { return codeAt(time, second); });
}

void onPhaseChange(Node owner, const ActivityTime& time, Callback changed) {
  gFunc::atEachChange(owner, [time](int64_t now) { return nextChange(time, now); }, changed);
}

}  // namespace yingtianAc
