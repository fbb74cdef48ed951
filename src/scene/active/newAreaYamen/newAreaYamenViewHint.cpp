/*
 * Picks the hint code and the countdown text for the box over the yamen. The clock gives a first
 * answer, then the contest type and the place awards may rewrite the code. The countdown passes
 * through as the clock made it.
 */
#include "scene/active/newAreaYamen/newAreaYamenViewHint.hpp"

namespace newAreaYamen {
namespace {

using Phase = ActivityTime::Phase;

// Past the claims the line still reads as theirs, at nought.
const ActivityTime::CountdownLines lines{.running = "活动倒计时：{1}",
                                         .settling = "结算倒计时：{1}",
                                         .claiming = "领奖倒计时：{1}",
                                         .over = "领奖倒计时：{1}"};

HintPhase byClock(const ActivityTime& time, int64_t now, bool isEliminated) {
  const ActivityTime clock = settlementClock(time);
  const std::string countdown = clock.countdownAt(now, lines, ActivityTime::closed);
  switch (clock.phaseAt(now, ActivityTime::closed)) {
    case Phase::settling: return {NoEntry::settling, countdown};
    case Phase::claiming:
    case Phase::over: return {NoEntry::over, countdown};
    // Elimination counts only here: an eliminated player in the settling phase gets
    // NoEntry::settling.
    default: return {isEliminated ? NoEntry::eliminated : NoEntry::spectatorWithAward, countdown};
  }
}

}  // namespace

HintPhase hintPhase(int activeType, const ActivityTime& time, int64_t now, bool isEliminated,
                    bool hasPositionAwards) {
  HintPhase phase = byClock(time, now, isEliminated);
  // Tested first, so a summit shows the spectator code in whatever phase, even for an eliminated
  // player.
  if (isSummit(activeType)) {
    phase.code = NoEntry::spectator;
  } else if (activeType == alliance && phase.code != NoEntry::eliminated) {
    if (phase.code == NoEntry::over) {
      if (!hasPositionAwards) phase.code = NoEntry::allianceOver;
    } else if (phase.code != NoEntry::settling) {
      // Here spectatorWithAward, the one code left, becomes spectatorMaybeAward.
      phase.code = NoEntry::spectatorMaybeAward;
    }
  }
  return phase;
}

}  // namespace newAreaYamen
