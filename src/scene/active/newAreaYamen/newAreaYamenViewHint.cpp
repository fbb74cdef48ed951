#include "scene/active/newAreaYamen/newAreaYamenViewHint.hpp"

#include "tools/timelib.hpp"

namespace newAreaYamen {
namespace {

HintPhase byClock(const ActivityTime& time, int64_t now, bool isEliminated) {
  const int64_t settled = time.aEnd + time.computeTime;
  if (now <= time.aEnd)
    return {isEliminated ? NoEntry::eliminated : NoEntry::spectatorWithAward,
            "活动倒计时：" + timelib::format(time.aEnd - now)};
  if (now <= settled) return {NoEntry::settling, "结算倒计时：" + timelib::format(settled - now)};
  return {NoEntry::over, "领奖倒计时：" + timelib::format(time.iEnd - now)};
}

}  // namespace

HintPhase hintPhase(int activeType, const ActivityTime& time, int64_t now, bool isEliminated,
                    bool hasPositionAwards) {
  HintPhase phase = byClock(time, now, isEliminated);
  if (isSummit(activeType)) {
    phase.code = NoEntry::spectator;
  } else if (activeType == alliance && phase.code != NoEntry::eliminated) {
    if (phase.code == NoEntry::over) {
      if (!hasPositionAwards) phase.code = NoEntry::allianceOver;
    } else if (phase.code != NoEntry::settling) {
      phase.code = NoEntry::spectatorMaybeAward;
    }
  }
  return phase;
}

}  // namespace newAreaYamen
