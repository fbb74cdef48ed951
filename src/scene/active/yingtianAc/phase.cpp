/*
 * Turns the run's clock and the day's hours into one phase with its text. The run's end is tested
 * first, and the hours matter only in the clock's `before` and `running` phases.
 */
#include "scene/active/yingtianAc/phase.hpp"

namespace yingtianAc {
namespace {

// The opening moment is inside and the closing one outside: with hours 100 to 200, 100 is open and
// 200 is after hours.
PhaseState dayStatus(int64_t now, const DailyHours& today) {
  if (now < today.open) return {Phase::beforeHours, "今日活动未开始"};
  if (now >= today.close) return {Phase::afterHours, "今日活动已结束"};
  return {Phase::open, "进行中"};
}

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
  return {Phase::closing, "活动已结束"};
}

}  // namespace yingtianAc
