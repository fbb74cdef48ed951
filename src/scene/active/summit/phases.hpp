#pragma once

#include <string>

#include "gamelib/navigation/activityTime.hpp"

// Where the summit's screens put each boundary second of a run's clock, the umbrella's or a contest's.
namespace summit {

// The contest list's groups: play without its last second, then the settlement and the claims until `iEnd`,
// which is past.
bool isRacing(const ActivityTime& run, int64_t now);
bool isAfterRace(const ActivityTime& run, int64_t now);
// From `aStart` on: worship, a contest's entry and the next contest to start.
bool hasStarted(const ActivityTime& run, int64_t now);
// A contest's packs sell from its preview to the end of play, both ends included.
bool isOnSale(const ActivityTime& run, int64_t now);
// A contest's results are out once the settlement's last second is past; the settlement runs to its own end
// here, even where it outlasts the end of claiming.
bool hasResults(const ActivityTime& run, int64_t now);
// The rank awards may be due from the very second that the settlement ends.
bool isSettlementOver(const ActivityTime& run, int64_t now);
// No worship from the very second that play ends.
bool isPlayOver(const ActivityTime& run, int64_t now);

// A contest's card: from play on, each phase keeps its last second.
ActivityTime::Phase cardPhase(const ActivityTime& run, int64_t now);
// Its phase line; only the next contest to start counts down to it.
std::string cardLine(const ActivityTime& run, int64_t now, bool isNext);
// Its red dot shows in play and in the claims, `iEnd` included, and is read again as the settlement and the
// claims begin.
constexpr ActivityTime::Edges dotEdges = ActivityTime::claimThroughEnd;
bool showsDot(const ActivityTime& run, int64_t now);
// An entry lowers the red point unless the dot was last read within the settlement, both its ends included.
bool clearsDot(const ActivityTime& run, int64_t readAt);

}  // namespace summit
