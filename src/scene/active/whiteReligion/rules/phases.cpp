#include "scene/active/whiteReligion/rules/phases.hpp"

#include "tools/timelib.hpp"

namespace whiteReligion {
namespace {

constexpr const char* notStarted = "活动未开始";
constexpr const char* ended = "活动已结束";
constexpr const char* startsIn = "活动开始倒计时：";
// Before the preview too, the line counts down to the start of play.
const ActivityTime::CountdownLines labels{.before = startsIn,
                                          .preview = startsIn,
                                          .running = "活动倒计时：",
                                          .settling = "结算倒计时：",
                                          .claiming = ended,
                                          .over = ended};
const ActivityTime::CountdownLines timeLeft{
    .before = "{1}", .preview = "{1}", .running = "{1}", .settling = "{1}"};

// Within play, on today's hours: the day opens after the second of its first hour and closes with the
// second of its last.
TimeStatus dayStatus(int64_t now, DailyHours hours, int64_t midnight) {
  if (now <= hours.open) return {Phase::beforeHours, "当天活动未开始", hours.open};
  if (now <= hours.close) return {Phase::open, "", hours.close};
  return {Phase::afterHours, "当天活动已结束", midnight};
}

}  // namespace

TimeStatus timeStatus(const ActivityTime& time, int64_t now, DailyHours hours, int64_t midnight) {
  const ActivityTime::Phase clock = time.phaseAt(now, edges);
  // The settlement runs to its own end, even where it outlasts the end of claiming.
  if (time.isSettlingAt(now, edges)) return {Phase::settling, ended, time.settledAt()};
  switch (clock) {
    case ActivityTime::Phase::before: return {Phase::before, notStarted, time.iStart};
    case ActivityTime::Phase::preview: return {Phase::preview, notStarted, time.aStart};
    case ActivityTime::Phase::running: return dayStatus(now, hours, midnight);
    case ActivityTime::Phase::claiming: return {Phase::claiming, ended, time.iEnd};
    case ActivityTime::Phase::settling:
    case ActivityTime::Phase::over: break;
  }
  return {Phase::over, ended, time.iEnd};
}

// It turns on the clock's own first seconds, not on the campaign's edges: at `aStart` it already counts
// down play.
Countdown countdownAt(const ActivityTime& time, int64_t now) {
  // The settlement counts down to its own end, even past the end of claiming.
  if (time.isSettlingAt(now)) return {labels.settling, timelib::format(time.settledAt() - now)};
  return {time.countdownAt(now, labels), time.countdownAt(now, timeLeft)};
}

TimeStatus timeStatus(const ActivityTime& time) {
  return timeStatus(time, timelib::getCurTime(), todayHours(time), timelib::get24Sec());
}

}  // namespace whiteReligion
