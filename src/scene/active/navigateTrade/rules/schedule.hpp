#pragma once

#include <optional>
#include <vector>

#include "gamelib/navigation/activityTime.hpp"
#include "scene/active/navigateTrade/rules/rows.hpp"

namespace navigateTrade {

// The goods-refresh moments of a day, from the opening hour on; a period of 0 or less keeps only the first.
std::vector<RefreshSlot> refreshSlots(int pStart, int pEnd, int64_t periodMinutes);

struct RefreshCheck {
  int64_t next = 0;       // the next moment still ahead today, or 0
  bool isRaised = false;  // a passed moment had not been shown
};

// Flags every moment that has passed; none is ahead once play is over, from its last second on.
RefreshCheck checkRefresh(std::vector<RefreshSlot>& slots, int64_t now, int64_t dayStart,
                          const ActivityTime& time);

}  // namespace navigateTrade
