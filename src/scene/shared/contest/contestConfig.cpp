/*
 * Looks up a contest's server group and award tiers in the server's tables, and places a moment
 * within its schedule. Tier lookups go from the small type to its `areaID` and from there to the
 * award table, except for the summit, which has one fixed entry.
 */
#include "scene/shared/contest/contestConfig.hpp"

#include "data/serverData.hpp"
#include "util/tablelib.hpp"

namespace contest {
namespace {

const Value& groupOf(int smallType) { return serverData::table("multiAreaConfig")[smallType]; }

struct ScoreKind {
  const char* name;
  int smallTypes[6];
};

// Each row fills all six places. A shorter one would be padded with zeros, and type 0 would then
// find a title.
constexpr ScoreKind scoreKinds[] = {{"势力涨幅", {1, 201, 211, 221, 231, 440}},
                                    {"亲密涨幅", {2, 202, 212, 222, 232, 441}},
                                    {"衙门分数", {3, 203, 223, 233, 409, 443}},
                                    {"资质涨幅", {11, 204, 214, 224, 234, 442}}};

}  // namespace

int64_t areaID(int smallType) { return groupOf(smallType)["areaID"].integer(); }

std::vector<int64_t> areaList(int smallType) { return groupOf(smallType)["areaList"].integers(); }

bool hasPositionAwards(int smallType) {
  return serverData::table("multiPerPositionRankAward").has(areaID(smallType));
}

AwardTiers tiersOf(std::string_view table, int smallType) {
  return serverData::table(table)[areaID(smallType)]["rankDetail"].rows<AwardTier>();
}

AwardTiers summitTiers() {
  return serverData::table("multiSummitRankAward")[summitSmallID]["rankDetail"].rows<AwardTier>();
}

std::string scoreKindName(int smallType) {
  for (const ScoreKind& kind : scoreKinds) {
    if (tablelib::contains(kind.smallTypes, smallType)) return kind.name;
  }
  return "";
}

// With `aEnd` 100, `settledAt()` 160 and `iEnd` 200, 100 is running, 160 settling, 161 and 200
// claiming, 201 over. If the settlement ends after `iEnd`, claiming is skipped.
Phase checkTime(int64_t now, const ActivityTime& time) {
  if (now < time.iStart) return Phase::before;
  if (now < time.aStart) return Phase::preview;
  if (now <= time.aEnd) return Phase::running;
  if (now <= time.settledAt()) return Phase::settling;
  return now <= time.iEnd ? Phase::claiming : Phase::over;
}

// Relies on the order of the phases: later ones pass the first test too, and the settlement time
// alone ends the state. With a settlement at 160, 159 counts, 160 only with `included`, and 161
// never.
bool isSettlingAt(const ActivityTime& time, int64_t now, LastSecond end) {
  const int64_t settled = time.settledAt();
  return time.phaseAt(now) >= Phase::settling &&
         (now < settled || (now == settled && end == LastSecond::included));
}

}  // namespace contest
