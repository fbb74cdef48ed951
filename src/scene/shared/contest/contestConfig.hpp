#pragma once

#include <string>
#include <vector>

#include "gamelib/navigation/activityTime.hpp"
#include "model/awardTier.hpp"

// What the configuration says of a cross-server contest, by its small type.
namespace contest {

// The `awardType` of claims and of the award-state query.
namespace awardKind {
constexpr int area = 1, personal = 2, join = 3, alliance = 4;
}

// The big type of every cross-server activity.
constexpr int crossServerType = 9;
// The small type of the summit, under which its four contests run.
constexpr int summitSmallID = 505;

// Contest code has always found these here.
using ::AwardTier;
using ::AwardTiers;

// The contest's group of servers.
int64_t areaID(int smallType);
std::vector<int64_t> areaList(int smallType);
// Whether the group has awards for the places of its servers in an alliance contest.
bool hasPositionAwards(int smallType);
// The tiers of the contest's group in one of the award tables; empty when it has none.
AwardTiers tiersOf(std::string_view table, int smallType);
AwardTiers summitTiers();

// The title of the score column; empty for a type that is no contest.
std::string scoreKindName(int smallType);

using Phase = ActivityTime::Phase;
// Unlike `ActivityTime::phaseAt`, a phase from the running one on includes its last second.
Phase checkTime(int64_t now, const ActivityTime& time);
// From the end of play to `settledAt()`, even where the settlement outlasts the end of claiming, at which the
// clock ends the run.
bool isSettlingAt(const ActivityTime& time, int64_t now, LastSecond end = LastSecond::excluded);

}  // namespace contest
