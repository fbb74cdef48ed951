/*
 * Lays out the day's goods-refresh moments in minutes and checks them against the clock in
 * seconds.
 */
#include "scene/active/navigateTrade/rules/schedule.hpp"

#include "util/mathlib.hpp"

namespace navigateTrade {

std::vector<RefreshSlot> refreshSlots(int pStart, int pEnd, int64_t periodMinutes) {
  std::vector<RefreshSlot> slots;
  int64_t minute = pStart * int64_t{60};
  // The opening slot is added before any test. Hours 10 to 22 with a period of 240 give 600, 840
  // and 1080; 1320 is the end and stays out.
  do {
    slots.push_back({minute, false});
    // A period beyond the day's range ends the day's slots instead of overflowing.
    minute = mathlib::added(minute, periodMinutes);
  } while (periodMinutes > 0 && minute < pEnd * int64_t{60});
  return slots;
}

RefreshCheck checkRefresh(std::vector<RefreshSlot>& slots, int64_t now, int64_t dayStart,
                          const ActivityTime& time) {
  RefreshCheck check;
  if (time.phaseAt(now) >= ActivityTime::Phase::settling) return check;
  // Slots must ascend, because the first one ahead ends the walk.
  for (RefreshSlot& slot : slots) {
    const int64_t at = slot.minute * 60 + dayStart;
    if (now < at) {
      check.next = at;
      break;
    }
    if (!slot.isShown) slot.isShown = check.isRaised = true;
  }
  return check;
}

}  // namespace navigateTrade
