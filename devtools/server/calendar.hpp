#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "util/value.hpp"

// Every activity keeps the same dates, so one move of the clock brings them all into a phase.
namespace server {

// The server's clock, in seconds since the epoch.
int64_t now();

struct Times {
  int64_t iStart, aStart, aEnd, computeTime, iEnd;

  bool isRunning() const { return now() >= aStart && now() < aEnd; }
  bool isClaiming() const { return now() >= aEnd + computeTime && now() < iEnd; }
};
// Laid around the day on which the server started, so that it starts in the running phase.
const Times& times();

constexpr std::array<const char*, 5> phases{"preview", "running", "settling", "claiming", "over"};
// False for a name that is not among the phases.
bool moveToPhase(const std::string& name);

// Puts an activity into the table `activeTime`:
//   const Registered<server::Activity> activity{"defendCity", {1, 15, "守护边城"}};
struct Activity {
  int bigType = 0;
  int smallType = 0;
  std::string name;
  Value more;  // further fields of its time record
};

}  // namespace server
