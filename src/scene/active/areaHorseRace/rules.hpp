#pragma once

#include <string>
#include <utility>
#include <vector>

#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "model/boss/rules.hpp"
#include "model/rank.hpp"

namespace areaHorseRace {

// The forming window, then the race period.
enum class Forming { forming = 0, racing = 1, over = 2, closedToday = 3 };

template <class Status>
struct Timed {
  Status status{};
  int64_t seconds = 0;
  bool operator==(const Timed&) const = default;
};

// From the start of play through the second that claiming ends, as the entry bar shows the race; a settlement
// that outlasts the claiming does not keep it open.
bool isRaceOpen(const ActivityTime& time, int64_t now);
// From `aEnd` until the settlement's last second, that one not: the main screen counts it down, past the end
// of claiming too.
bool isSettling(const ActivityTime& time, int64_t now);
// Past the settlement's last second: the team reward may be claimed.
bool isSettled(const ActivityTime& time, int64_t now);

// Today's race hours: over from `aEnd`, shut from `pEnd` o'clock. `midnight` is the coming one.
boss::WindowStatus dailyStatus(const ActivityTime& time, int64_t now, int64_t midnight);
Timed<Forming> formingStatus(const ActivityTime& time, int64_t createTime, int64_t now, int64_t midnight);

// The server's figures that the rules quote.
struct RuleFigures {
  int64_t penalty = 0, raceSeconds = 0;
  double restHours = 0;
};
RuleTexts horseRules(const RuleFigures& figures);

struct TierRow {
  int first = 0, last = 0, kind = 0;
  Value awards;
  bool operator==(const TierRow&) const = default;

  static TierRow from(const Value& row);
};
void sortTiers(std::vector<TierRow>& tiers);
// The server sends -1 (and 0) for a team not yet ranked: that is no rank at all.
Rank teamPlace(const Rank& rank);
// The team may claim: unclaimed, placed, and within the last tier.
bool mayClaim(bool isClaimed, const Rank& rank, const std::vector<TierRow>& sortedTiers);

// Each shop row shows in the warehouse under the first of its props not shown yet.
struct Shelf {
  int rowID = 0, propID = 0;
  bool operator==(const Shelf&) const = default;
};
std::vector<Shelf> warehouseShelves(const std::vector<std::pair<int, std::vector<int>>>& rowsOfPropIDs);

}  // namespace areaHorseRace
