#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gamelib/navigation/activityTime.hpp"
#include "model/boss/rules.hpp"

// What the main screen shows of the dates, the hours and the player's standing. Nothing here draws.
namespace deadRising {

// What the siege's time record counts as where it leaves a field out, on every screen.
constexpr ActivityTime::Defaults timeDefaults{.computeTime = 300, .pStart = 10, .pEnd = 22};

// The clock that the main screen reads: play ends when this camp's fighting ends, and a record without a
// settlement or hours takes the siege's.
ActivityTime mainClock(const ActivityTime& time, int64_t earlyEnd);

// Past `iEnd` the siege is over, even where a settlement outlasts the claiming and the clock still settles.
bool isPastClaiming(const ActivityTime& clock, int64_t now);

// The count-down line; none keeps the line as it is.
std::optional<std::string> countdownLine(const ActivityTime& clock, int64_t now);

struct EntryState {
  bool showsEnter = false;
  std::string tip;  // why there is no way in
};
EntryState entryState(boss::Window window, bool isPlayer);

// Whether the rank-award dot shows; `inRank(1)` personal, `inRank(2)` the camp.
bool showsRankDot(const ActivityTime& clock, int64_t now, bool isPlayer, bool isServerCamps,
                  const Fn<bool(int rankType)>& inRank);

// The first four servers, "..." after them when there are more.
struct JoinedServers {
  std::string shown;
  bool isCut = false;
};
JoinedServers joinedServers(const std::vector<std::string>& labels);

}  // namespace deadRising
