#pragma once

#include <optional>
#include <string>

#include "gamelib/navigation/activityTime.hpp"

// What the goal screens show, worked out from dates and the player's standing alone.
namespace limitAward {

struct Countdown {
  std::string label;
  int64_t seconds = 0;
};
// Before the run, during it, then while awards may be claimed; nothing once that is over, from `iEnd` on.
std::optional<Countdown> countdownOf(const ActivityTime& run, int64_t now);

// What an event's row shows: the count-down while there is one, then nothing left under the label that last
// counted.
struct RowClock {
  std::string label;
  int64_t seconds = 0;
  bool isLive = false;
};
RowClock rowClockOf(const ActivityTime& run, int64_t now);

struct OneKeyRule {
  bool isOn = false;  // the switch
  int vipNeeded = 0;  // 0 or less: only the office unlocks it
  int officeNeeded = 0;
  int officeLV = 0, vipLV = 0;
  std::string officeName;  // of `officeNeeded`
};
struct OneKeyAccess {
  bool isUnlocked = false;
  std::string hint;  // why it is locked; empty when unlocked or switched off
};
OneKeyAccess oneKeyAccess(const OneKeyRule& rule);

// A tier's frame grows by a row of five awards at a time.
double tierHeight(size_t awards);
int tierAwardRows(size_t awards);

}  // namespace limitAward
