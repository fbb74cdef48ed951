#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "util/value.hpp"

// Every activity starts on the same dates, so one move of the clock brings them all into a phase. Each also
// keeps a calendar of its own, which a walk can move alone: one activity settles while another runs.
namespace server {

// The server's clock, in seconds since the epoch.
int64_t now();

struct Times {
  int64_t iStart, aStart, aEnd, computeTime, iEnd;

  bool isRunning() const { return now() >= aStart && now() < aEnd; }
  bool isSettling() const { return now() >= aEnd && now() < aEnd + computeTime; }
  bool isClaiming() const { return now() >= aEnd + computeTime && now() < iEnd; }
  // Running, and on the day's clock from `openHour` up to `closeHour`.
  bool isRunningWithin(int openHour, int closeHour) const;
};
// Laid around the day on which the server started, so that it starts in the running phase.
const Times& times();
// The dates of one activity's calendar: the shared ones, moved as that calendar was moved.
Times times(std::string_view calendar);
// The calendar of the activity registered with those types; "" when there is none.
std::string calendarOf(int bigType, int smallType);

constexpr std::array<const char*, 5> phases{"preview", "running", "settling", "claiming", "over"};
// Every calendar, or the named one, into a phase; false for a name that is not among the phases. Moving all
// of them moves the clock and brings every calendar back to the shared dates; moving one moves its dates.
bool moveToPhase(const std::string& name, std::string_view calendar = "");
// As if that many seconds had passed for one calendar only.
void moveCalendar(std::string_view calendar, int64_t seconds);
// Whether some activity follows that calendar.
bool isCalendar(std::string_view calendar);

// Puts an activity into the table `activeTime`:
//   const Registered<server::Activity> activity{"defendCity", {1, 15, "守护边城"}};
// Its calendar is its registered name, or `calendar` where several registrations share one.
struct Activity {
  int bigType = 0;
  int smallType = 0;
  std::string name;
  Value more;            // further fields of its time record
  std::string calendar;  // when it is not the registered name
};

}  // namespace server
