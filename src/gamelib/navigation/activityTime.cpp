/*
 * Reads activity runs from the server's "activeTime" table into records whose times and hours are
 * already within range. Every lookup goes through `from`, which fills gaps with the defaults and
 * then clamps, so the defaults are held to the same limits. On top of that, rank kinds are mapped
 * to the big type that carries their run, and the settlement of that run is reported.
 */
#include "gamelib/navigation/activityTime.hpp"

#include <algorithm>

#include "data/serverData.hpp"
#include "tools/timelib.hpp"

namespace {

const Value& runsOf(int bigType) { return serverData::table("activeTime")[bigType]["activeDetail"]; }

// Held where they are read, so that no reader of the record has to guard its arithmetic.
ActivityTime held(ActivityTime time) {
  // A negative time becomes 0 and one past the limit becomes `latestSecond`; the order of the
  // times among themselves is not enforced.
  for (int64_t* second : {&time.iStart, &time.aStart, &time.aEnd, &time.computeTime, &time.iEnd})
    *second = std::clamp<int64_t>(*second, 0, ActivityTime::latestSecond);
  // Hours of the day, 0 to 24.
  time.pStart = std::clamp(time.pStart, 0, 24);
  time.pEnd = std::clamp(time.pEnd, 0, 24);
  return time;
}

ActivityTime read(const Value& row, const ActivityTime::Defaults& defaults) {
  // Only the settlement length and the daily hours have defaults of their own. The whole row is
  // kept for fields outside this list.
  return {.smallType = row["smallType"].asInt(),
          .iStart = row["iStart"].integer(),
          .aStart = row["aStart"].integer(),
          .aEnd = row["aEnd"].integer(),
          .computeTime = row["computeTime"].integer(defaults.computeTime),
          .iEnd = row["iEnd"].integer(),
          .pStart = row["pStart"].asInt(defaults.pStart),
          .pEnd = row["pEnd"].asInt(defaults.pEnd),
          .name = row["name"].text(),
          .row = row};
}

}  // namespace

ActivityTime ActivityTime::from(const Value& row, const Defaults& defaults) {
  return held(read(row, defaults));
}

std::vector<ActivityTime> ActivityTime::all(int bigType, const Defaults& defaults) {
  std::vector<ActivityTime> runs;
  for (const Value& run : runsOf(bigType)) runs.push_back(from(run, defaults));
  return runs;
}

std::optional<ActivityTime> ActivityTime::first(int bigType, const Defaults& defaults) {
  const Value& runs = runsOf(bigType);
  // A big type without runs gives nullopt, so `begin()` is read only when there is a row.
  return runs.empty() ? std::nullopt : std::optional(from(*runs.begin(), defaults));
}

std::optional<ActivityTime> ActivityTime::first(int bigType, int smallType, const Defaults& defaults) {
  // With several runs of one small type, the earliest in the server's order wins and the rest are
  // not read.
  for (const Value& run : runsOf(bigType)) {
    if (run["smallType"] == smallType) return from(run, defaults);
  }
  return std::nullopt;
}

std::optional<ActivityTime> ActivityTime::last(int bigType, int smallType, const Defaults& defaults) {
  std::optional<ActivityTime> found;
  for (const Value& run : runsOf(bigType)) {
    // Each match replaces the one before, so the latest row in the server's order remains.
    if (run["smallType"] == smallType) found = from(run, defaults);
  }
  return found;
}

// Kinds 2, 3 and 9 take the first run of their big type and ignore `smallType`; the others must
// match it.
std::optional<ActivityTime> gUI::getRankActiveConfig(int kind, int smallType) {
  switch (kind) {
    case 2: return ActivityTime::first(12);
    case 3: return ActivityTime::first(15);
    case 9: return ActivityTime::first(16);
    case 4:
    case 5:
    case 12: return ActivityTime::first(9, smallType);
    case 7:
    case 8: return ActivityTime::first(17, smallType);
    case 10:
      // Kind 10 looks in big type 8 first and, when no run matches there, falls through to big
      // type 1 like the unlisted kinds.
      if (auto time = ActivityTime::first(8, smallType)) return time;
      [[fallthrough]];
    default: return ActivityTime::first(1, smallType);
  }
}

gUI::ActivityEnd gUI::isActivityEnd(int kind, int smallType) {
  const std::optional<ActivityTime> time = getRankActiveConfig(kind, smallType);
  // The settlement's last second counts as settling: with `aEnd` 1000 and `computeTime` 300 it
  // lasts from 1000 through 1300. Outside it the record is still returned, if there is one, with
  // `settledAt` at 0.
  if (!time || !time->isSettling(ActivityTime::settledThroughEnd)) return {.time = time};
  return {.isSettling = true, .settledAt = time->settledAt(), .time = time};
}
