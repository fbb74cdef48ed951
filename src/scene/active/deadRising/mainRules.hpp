#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gamelib/navigation/activityTime.hpp"
#include "scene/shared/boss/rules.hpp"

// What the main screen shows of the dates, the hours and the player's standing. Nothing here draws.
namespace deadRising {

// What the siege's time record counts as where it leaves a field out, on every screen.
constexpr ActivityTime::Defaults timeDefaults{.computeTime = 300, .pStart = 10, .pEnd = 22};

// The dates as the main screen reads them, missing fields at their defaults.
struct MainTimes {
  int64_t iStart = 0, iEnd = 0, aStart = 0, aEnd = 0;
  int64_t earlyEnd = 0;  // when this camp's fighting ends
  int64_t computeTime = timeDefaults.computeTime;
  int pStart = timeDefaults.pStart, pEnd = timeDefaults.pEnd;

  static MainTimes from(const ActivityTime& time, int64_t earlyEnd);
  int64_t settledAt() const { return earlyEnd + computeTime; }
};

// The count-down line; none keeps the line as it is.
std::optional<std::string> countdownLine(const MainTimes& times, int64_t now);

struct EntryState {
  bool showsEnter = false;
  std::string tip;  // why there is no way in
};
EntryState entryState(boss::Window window, bool isPlayer);

// Whether the rank-award dot shows; `inRank(1)` personal, `inRank(2)` the camp.
bool showsRankDot(const MainTimes& times, int64_t now, bool isPlayer, bool isServerCamps,
                  const Fn<bool(int rankType)>& inRank);

// The first four servers, "..." after them when there are more.
struct JoinedServers {
  std::string shown;
  bool isCut = false;
};
JoinedServers joinedServers(const std::vector<std::string>& labels);

}  // namespace deadRising
