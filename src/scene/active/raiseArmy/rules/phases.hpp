#pragma once

#include <string>

#include "gamelib/navigation/activityTime.hpp"

// Where each screen of the race puts a boundary second of its theme's clock.
namespace raiseArmy {

// The clock's phase, but the settlement runs to its own end, even where it outlasts the end of claiming, at
// which the clock ends the run.
ActivityTime::Phase themePhaseAt(const ActivityTime& time, int64_t now, ActivityTime::Edges edges);

// The hub: its controls go in the very second that play ends, and its army panel comes out in the very
// second that the settlement does.
bool isPlayOver(const ActivityTime& time, int64_t now);
bool isSettlementOver(const ActivityTime& time, int64_t now);
// The details' champion line and the spectator's winner wait until the settlement's last second is past.
bool isAfterSettlement(const ActivityTime& time, int64_t now);
// The rank board's empty-list tip keeps quiet through the settlement, both its ends included.
bool isSettling(const ActivityTime& time, int64_t now);

// Kind 2 until play is over, its last second included; 3 until the settlement is; then 1, past `iEnd` too.
int spectatorHintKind(const ActivityTime& time, int64_t now);
// The theme row's count-down: play counts down to its end from the preview on, each phase's last second
// still its own.
std::string remainingText(const ActivityTime& time, int64_t now);
bool isPastClaiming(const ActivityTime& time, int64_t now);

}  // namespace raiseArmy
