/*
 * Holds the dates that activities follow and moves them on demand. One set of dates is laid out
 * when the state is made, and a named calendar is that set plus its own shift. Moving everything
 * shifts the clock, while moving one calendar changes only its shift. The table `activeTime` is
 * built from these dates, so it has to be forgotten whenever a shift changes.
 */
#include "server/calendar.hpp"

#include <map>

#include "platform/time/appClock.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"
#include "util/context.hpp"
#include "util/registry.hpp"

namespace server {
namespace {

using timelib::day;
using timelib::hour;

struct Calendar {
  // The order of these members matters, as each is computed from the one before.
  int64_t start = now(), today = timelib::getZeroTime(start);
  // If the server starts on day 10, the preview opens on day 8, the race runs from day 9 to 22:00
  // on day 13, settling lasts until midnight, and claiming ends with the start of day 15.
  Times times{today - 2 * day, today - day, today + 3 * day + 22 * hour, 2 * hour, today + 5 * day};
  std::map<std::string, int64_t, std::less<>> shifts;  // by calendar, added to every date
};

std::string calendarOf(const std::string& key, const Activity& activity) {
  return activity.calendar.empty() ? key : activity.calendar;
}

Value activeTime() {
  Value byBigType = Value::record();
  for (const auto& [key, activity] : Registered<Activity>::all()) {
    const auto [iStart, aStart, aEnd, computeTime, iEnd] = times(calendarOf(key, activity));
    Value detail{
        {"smallType", activity.smallType}, {"iStart", iStart}, {"aStart", aStart},     {"aEnd", aEnd},
        {"computeTime", computeTime},      {"iEnd", iEnd},     {"name", activity.name}};
    // Activities of one big type share a record and are gathered in its `activeDetail`.
    byBigType.slot(activity.bigType)
        .set("bigType", activity.bigType)
        .slot("activeDetail")
        .push(detail.merge(activity.more));
  }
  return Value::listOf(byBigType);
}

const Registered<TableMaker> maker{"activeTime", {activeTime}};

// A moment inside the phase, on the shared dates.
int64_t momentOf(size_t phase) {
  const Times& at = times();
  // In the order of `phases`, which indexes this array; the two must change together.
  const int64_t moments[] = {at.aStart - hour, state<Calendar>().start, at.aEnd + hour,
                             at.aEnd + at.computeTime + hour, at.iEnd + hour};
  return moments[phase];
}

}  // namespace

bool Times::isRunningWithin(int openHour, int closeHour) const {
  const int64_t today = timelib::getZeroTime(now());
  return isRunning() && now() >= today + openHour * hour && now() < today + closeHour * hour;
}

int64_t now() { return floorToInteger(appClock::unixTime()); }
const Times& times() { return state<Calendar>().times; }

Times times(std::string_view calendar) {
  const auto& shifts = state<Calendar>().shifts;
  const auto found = shifts.find(calendar);
  const int64_t shift = found == shifts.end() ? 0 : found->second;
  const Times& at = times();
  // `computeTime` is a length and not a date, so it is not shifted.
  return {at.iStart + shift, at.aStart + shift, at.aEnd + shift, at.computeTime, at.iEnd + shift};
}

std::string calendarOf(int bigType, int smallType) {
  for (const auto& [key, activity] : Registered<Activity>::all()) {
    if (activity.bigType == bigType && activity.smallType == smallType) return calendarOf(key, activity);
  }
  return "";
}

bool moveToPhase(const std::string& name, std::string_view calendar) {
  const auto found = std::ranges::find(phases, name);
  if (found == phases.end()) return false;
  const int64_t moment = momentOf(found - phases.begin());
  auto& shifts = state<Calendar>().shifts;
  if (calendar.empty()) {
    appClock::shiftDate(moment - now());
    // Without earlier shifts the dates are unchanged, as only the clock moved, and the made tables
    // still hold.
    if (std::exchange(shifts, {}).empty()) return true;
  } else {
    // Puts the chosen moment on the present: one that lies three hours ahead gives a shift of
    // minus three hours. It replaces the earlier shift, since the moment is measured on the shared
    // dates.
    shifts.insert_or_assign(std::string(calendar), now() - moment);
  }
  forgetMadeTables();
  return true;
}

void moveCalendar(std::string_view calendar, int64_t seconds) {
  // Time passing is the same as the dates lying earlier, hence the minus. Repeated moves add up,
  // starting from 0.
  state<Calendar>().shifts[std::string(calendar)] -= seconds;
  forgetMadeTables();
}

bool isCalendar(std::string_view calendar) {
  return std::ranges::any_of(Registered<Activity>::all(), [&](const auto& entry) {
    return calendarOf(entry.first, entry.second) == calendar;
  });
}

}  // namespace server
