/*
 * Answers questions about a theme's clock by taking the phase at a given second and comparing it.
 * Most answers go through themePhaseAt, which lets a settlement outlast the claiming; they differ
 * mainly in the edges they pass, which decide whom a boundary second belongs to. The comparisons
 * with < and >= rely on the order in which ActivityTime::Phase declares its values.
 */
#include "scene/active/raiseArmy/rules/phases.hpp"

#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace raiseArmy {
namespace {

using Phase = ActivityTime::Phase;

const ActivityTime::CountdownLines rowLines{.before = "活动倒计时:{1}",
                                            .preview = "活动倒计时:{1}",
                                            .running = "活动倒计时:{1}",
                                            .settling = "结算倒计时:{1}",
                                            .claiming = "领奖倒计时:{1}",
                                            .over = "活动已结束",
                                            .countsToPlayEnd = true};

}  // namespace

Phase themePhaseAt(const ActivityTime& time, int64_t now, ActivityTime::Edges edges) {
  const Phase phase = time.phaseAt(now, edges);
  const int64_t settled = time.settledAt();
  const bool isSettlementLeft = now < settled || (now == settled && edges.settlement == LastSecond::included);
  // If claiming ends at 1000 and the settlement at 1200, the clock says over at 1100 and this
  // returns settling. At 1200 itself that holds only if the settlement edge is included.
  return phase == Phase::over && isSettlementLeft ? Phase::settling : phase;
}

// Asks the clock directly with its default edges. An outlasting settlement makes no difference
// here, because over also ranks past settling.
bool isPlayOver(const ActivityTime& time, int64_t now) { return time.phaseAt(now) >= Phase::settling; }

bool isSettlementOver(const ActivityTime& time, int64_t now) {
  return themePhaseAt(time, now, ActivityTime::halfOpen) >= Phase::claiming;
}

bool isAfterSettlement(const ActivityTime& time, int64_t now) {
  return themePhaseAt(time, now, ActivityTime::closed) >= Phase::claiming;
}

bool isSettling(const ActivityTime& time, int64_t now) {
  return themePhaseAt(time, now, ActivityTime::settledThroughEnd) == Phase::settling;
}

// Claiming and over share kind 1, so the hint does not change when claiming ends.
int spectatorHintKind(const ActivityTime& time, int64_t now) {
  const Phase phase = themePhaseAt(time, now, ActivityTime::closed);
  if (phase <= Phase::running) return 2;
  return phase == Phase::settling ? 3 : 1;
}

std::string remainingText(const ActivityTime& time, int64_t now) {
  // Settling is handled first because countdownAt works from the clock's own phase and would
  // report the end while an outlasting settlement is still running.
  if (themePhaseAt(time, now, ActivityTime::closed) == Phase::settling)
    return stringUtil::format(rowLines.settling, timelib::format(time.settledAt() - now));
  return time.countdownAt(now, rowLines, ActivityTime::closed);
}

bool isPastClaiming(const ActivityTime& time, int64_t now) {
  // Uses the clock's phase and not themePhaseAt, so a settlement that is still running does not
  // delay the end of claiming.
  return time.phaseAt(now, ActivityTime::closed) == Phase::over;
}

}  // namespace raiseArmy
