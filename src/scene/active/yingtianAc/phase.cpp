#include "scene/active/yingtianAc/phase.hpp"

#include "tools/timelib.hpp"

namespace yingtianAc {

Hours todayHours(const ActivityTime& time) {
  return {timelib::getTimeByDian(time.pStart), timelib::getTimeByDian(time.pEnd)};
}

PhaseState phaseAt(const ActivityTime& time, int64_t now, const Hours& today) {
  if (now >= time.iEnd) return {Phase::over, "活动已结束"};
  if (now >= time.aEnd) {
    if (now < time.aEnd + time.computeTime) return {Phase::settling, "活动结算中"};
    return {Phase::closing, "活动已结束"};
  }
  if (time.iStart <= now && now < time.aStart) return {Phase::preview, "活动未开始"};
  if (now < today.open) return {Phase::beforeHours, "今日活动未开始"};
  if (now >= today.close) return {Phase::afterHours, "今日活动已结束"};
  return {Phase::open, "进行中"};
}

}  // namespace yingtianAc
