#pragma once

#include "gamelib/navigation/activityTime.hpp"
#include "model/switches.hpp"

// The contests that the cross-server yamen scene plays.
namespace newAreaYamen {

constexpr int crossServer = 409, twoServer = 233, alliance = 443, summitYamen = 223;

struct Contest {
  int activeType = crossServer;
  Switch Switches::* oneKey = nullptr;  // the switch of the one-key fight
  const char* chaseKey = "";            // of the local list of chased players
  const char* protectKey = "";
  bool usesAllianceCodes = false;
};

// An unknown type reads as the cross-server contest.
const Contest& contestOf(int activeType);
bool isSummit(int activeType);

// What the phase check finds at a second: play is over up to the claims' last second, the refresh is due
// only at the exact second after the settlement, which a jump of the clock may pass by, and the claims end
// at `iEnd`.
struct ContestEnd {
  bool isPlayOver = false, isRefreshDue = false, isClaimingOver = false;
};
ContestEnd contestEndAt(const ActivityTime& time, int64_t now);
// The seconds at which the check may find something new: after play, after the settlement, and `iEnd`.
constexpr ActivityTime::Edges checkedEdges{.play = LastSecond::included, .settlement = LastSecond::included};

// The record as the hint and the refresh read it, with `ActivityTime::closed`: play from the first second,
// and a settlement that runs its full length even where it outlasts the claims.
ActivityTime settlementClock(ActivityTime time);

}  // namespace newAreaYamen
