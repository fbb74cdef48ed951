#pragma once

#include <functional>
#include <string>
#include <vector>

#include "gamelib/navigation/activityTime.hpp"
#include "scene/active/multiActive/themeConfig.hpp"

// The theme's rules, free of screens and requests.
namespace multiActive {

enum class Day { notYet = 0, open = 1, over = 2 };
struct DayStatus {
  Day status = Day::notYet;
  int64_t seconds = 0;  // to the opening hour, or to midnight

  bool operator==(const DayStatus&) const = default;
};

// Where `now` falls in the theme's run, each phase's last second left out. The settlement, `aEnd` to
// `settledAt()`, may outlast `iEnd`: its readings do not end with the clock's run.
bool isPreviewOrPlay(const ActivityTime& time, int64_t now);  // `iStart` to `aEnd`
bool isRunning(const ActivityTime& time, int64_t now);        // `aStart` to `aEnd`
bool hasPlayEnded(const ActivityTime& time, int64_t now);     // from `aEnd`
bool isSettling(const ActivityTime& time, int64_t now);       // `aEnd` to the settlement's end
bool isSettled(const ActivityTime& time, int64_t now);        // from the settlement's end: claims may come
// Past the settlement's last second.
bool isSettlementOver(const ActivityTime& time, int64_t now);
// "结算倒计时：" and the time left, from `aEnd` to the settlement's end, both included; empty outside.
std::string settlementCountdown(const ActivityTime& time, int64_t now);

// Today's opening hour counts as open; only past the settlement's last second is the theme over.
DayStatus timeStatus(const ActivityTime& time, int64_t now);
// The target stands until today's closing hour and is gone for the rest of the day.
enum class BossStatus { standing = 0, gone = 3 };
BossStatus bossStatus(const ActivityTime& time, int64_t now);

enum class DropCheck { inside, notYet, closed };
// Both hours themselves are inside.
DropCheck dropCheck(const ActivityTime& time, int64_t now);
const char* dropRefusal(DropCheck check);

// The target image 1 to 4 for the hour of the day; `hours` other than four rows fall back to 9, 12, 15, 18.
int imageType(const std::vector<int>& hours, int hourOfDay);

// The preview's entries: no player values, nothing of id 2, no repeats, by id.
Awards previewAwards(const Value& list);
// The probability rows grouped into runs of rising ids.
std::vector<Awards> risingRuns(const Value& rows);

// One standing row of the player: the rank, a number or a text while unranked, and the award state.
struct Standing {
  static constexpr int claimable = 2, claimed = 3;

  std::optional<int64_t> rank;
  std::string rankText;
  int awardState = 0;
  std::string name;
  int64_t score = 0;

  static Standing from(const Value& row);
  void setRank(const Value& cell);
};

// The awards of a rank: for alliance tiers, the slot of the position.
Awards awardOf(const std::vector<Tier>& tiers, bool isAlliance, std::optional<int64_t> rank, int position);
// Whether the award may be claimed now: unclaimed, the theme over, the state claimable and the rank in
// bounds.
bool isClaimable(const std::vector<Tier>& tiers, const Standing& own, Day day);

// The images of the use animations, by item in configuration order.
std::vector<std::string> effectPaths(const std::string& folder, const std::vector<ItemRow>& items,
                                     const std::function<bool(const std::string&)>& isFile);

// A server text with one printf-style placeholder, filled as plain text: a stray "%" stays as it is.
std::string fillPlaceholder(const std::string& pattern, const std::string& value);

}  // namespace multiActive
