/*
 * Ties each activity type to its one-key switch and storage sections, and works out how far the
 * end of a contest has come. The time functions depend on their arguments alone.
 */
#include "scene/active/newAreaYamen/config.hpp"

#include <algorithm>

namespace newAreaYamen {
namespace {

using S = Switches;

// The first row doubles as the answer for unknown types, so the cross-server contest has to stay
// on top.
constexpr Contest contests[] = {
    {crossServer, &S::isOpenOneAreaYamen3, "newAreaYaMenZhengBaChase", "newAreaYaMenZhengBaProtect"},
    {twoServer, &S::isOpenOneAreaYamen1, "newAreaYaMenChase", "newAreaYaMenProtect"},
    {alliance, &S::isOpenOneAreaYamen5, "allYamen", "allProtect", true},
    {221, &S::isOpenOneAreaYamen3, "summitChase", "summitProtect"},
    {222, &S::isOpenOneAreaYamen3, "summitChase", "summitProtect"},
    {summitYamen, &S::isOpenOneAreaYamen4, "summitChase", "summitProtect"},
    {224, &S::isOpenOneAreaYamen3, "summitChase", "summitProtect"},
};

}  // namespace

const Contest& contestOf(int activeType) {
  for (const Contest& contest : contests) {
    if (contest.activeType == activeType) return contest;
  }
  return contests[0];
}

bool isSummit(int activeType) { return activeType >= 221 && activeType <= 224; }

ContestEnd contestEndAt(const ActivityTime& time, int64_t now) {
  using Phase = ActivityTime::Phase;
  // Phases are read twice: with `closed` for the end of play, and with the default edges for the
  // end of claiming.
  const Phase phase = time.phaseAt(now, ActivityTime::closed);
  const bool isPlayOver = phase == Phase::settling || phase == Phase::claiming;
  // With a settlement at second 1000, the refresh is due at 1001 and at no other second.
  return {.isPlayOver = isPlayOver,
          .isRefreshDue = isPlayOver && now == time.settledAt() + 1,
          .isClaimingOver = time.phaseAt(now) == Phase::over};
}

ActivityTime settlementClock(ActivityTime time) {
  time.iStart = time.aStart = 0;
  time.iEnd = std::max(time.iEnd, time.settledAt());
  return time;
}

}  // namespace newAreaYamen
