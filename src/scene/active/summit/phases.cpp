#include "scene/active/summit/phases.hpp"

#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace summit {
namespace {

using Phase = ActivityTime::Phase;

// Before play, only the next contest to start counts down to it.
ActivityTime::CountdownLines cardLines(bool isNext) {
  const std::string coming = isNext ? "活动开始倒计时：{1}" : "活动即将开始";
  return {.before = coming,
          .preview = coming,
          .running = "活动进行中：{1}",
          .settling = "结算倒计时：{1}",
          .claiming = "领奖结束倒计时：{1}",
          .over = "活动已结束"};
}

}  // namespace

bool isRacing(const ActivityTime& run, int64_t now) { return run.phaseAt(now) == Phase::running; }

bool isAfterRace(const ActivityTime& run, int64_t now) {
  return run.phaseAt(now) >= Phase::settling && run.isOpenAt(now, LastSecond::excluded);
}

bool hasStarted(const ActivityTime& run, int64_t now) { return run.phaseAt(now) >= Phase::running; }

bool isOnSale(const ActivityTime& run, int64_t now) {
  const Phase phase = run.phaseAt(now, ActivityTime::playThroughEnd);
  return phase == Phase::preview || phase == Phase::running;
}

// The settlement's own end, even where it outlasts the end of claiming, at which the clock ends the run.
bool hasResults(const ActivityTime& run, int64_t now) { return now > run.settledAt(); }

bool isSettlementOver(const ActivityTime& run, int64_t now) { return now >= run.settledAt(); }

bool isPlayOver(const ActivityTime& run, int64_t now) { return run.phaseAt(now) >= Phase::settling; }

Phase cardPhase(const ActivityTime& run, int64_t now) {
  const Phase phase = run.phaseAt(now, ActivityTime::closed);
  // The settlement runs to its own end, even past the end of claiming.
  return phase == Phase::over && now <= run.settledAt() ? Phase::settling : phase;
}

std::string cardLine(const ActivityTime& run, int64_t now, bool isNext) {
  const ActivityTime::CountdownLines lines = cardLines(isNext);
  if (cardPhase(run, now) == Phase::settling)
    return stringUtil::format(lines.settling, timelib::format(run.settledAt() - now));
  return run.countdownAt(now, lines, ActivityTime::closed);
}

bool showsDot(const ActivityTime& run, int64_t now) {
  const Phase phase = run.phaseAt(now, dotEdges);
  return phase == Phase::running || phase == Phase::claiming;
}

bool clearsDot(const ActivityTime& run, int64_t readAt) {
  return run.phaseAt(readAt) < Phase::settling || readAt > run.settledAt();
}

}  // namespace summit
