/*
 * Holds the race's rules as functions of their arguments: which window a moment falls in, how
 * tiers are ordered and claimed, and which prop stands for a shop row. Times are server seconds
 * passed in by the caller, so nothing here reads a clock. sortTiers has to run before the tiers
 * are used, because mayClaim reads the last one and the reward cards take them in pairs.
 */
#include "scene/active/areaHorseRace/rules.hpp"

#include <algorithm>
#include <set>

#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"
#include "util/tablelib.hpp"

namespace areaHorseRace {
namespace {

constexpr int64_t hour = 3600;

// Counts back from the coming midnight: hour 22 is midnight - 7200, and hour 24 is midnight
// itself.
int64_t todayAt(int64_t midnight, int hourOfDay) { return midnight - (24 - int64_t{hourOfDay}) * hour; }

}  // namespace

bool isRaceOpen(const ActivityTime& time, int64_t now) {
  return time.phaseAt(now) >= ActivityTime::Phase::running && time.isOpenAt(now);
}

bool isSettling(const ActivityTime& time, int64_t now) {
  return time.phaseAt(now) >= ActivityTime::Phase::settling && now < time.settledAt();
}

// Strictly later than the settlement's end. With settledAt() at 500, second 499 can still be
// settling, 500 is neither, and 501 is settled.
bool isSettled(const ActivityTime& time, int64_t now) { return now > time.settledAt(); }

boss::WindowStatus dailyStatus(const ActivityTime& time, int64_t now, int64_t midnight) {
  return boss::windowStatus(now, midnight, time.aEnd - 1, time.pStart, time.pEnd, {.end = true});
}

Timed<Forming> formingStatus(const ActivityTime& time, int64_t createTime, int64_t now, int64_t midnight) {
  const int64_t formed = mathlib::added(time.aStart, createTime);
  // Tested first, so that a forming window reaching past the start of settling still reads as
  // over. Forming is tested before today's hours, so it goes on after closing time. With aStart
  // 1000 and createTime 600, second 1600 is still forming with 0 left.
  if (time.phaseAt(now) >= ActivityTime::Phase::settling) return {Forming::over};
  if (time.aStart < now && now <= formed) return {Forming::forming, formed - now};
  // Today's hours end a second later here than for the races themselves.
  if (now > todayAt(midnight, time.pEnd)) return {Forming::closedToday};
  return {Forming::racing, time.aEnd - now};
}

RuleTexts horseRules(const RuleFigures& figures) {
  const std::string indent = "\u3000\u3000\u3000\u3000\u3000";
  return {
      {"组队规则：",
       "活动第一天玩家可自由组队，比赛开始后玩家仍可以创建、查询、加入队伍但不能退出、解散队伍或踢出成员"},
      {"比赛规则：", "1、玩家的官品越高初始速度越大"},
      {indent, "2、比赛前玩家可购买道具在比赛中进行加速"},
      {indent,
       stringUtil::format(
           "3、比赛中道路上会随机出现障碍物，玩家向上滑动屏幕控制马匹跳起躲避，每次躲避失败扣除{1}米成绩",
           figures.penalty)},
      {indent, "4、比赛以队伍总成绩进行排名"},
      {"比赛次数：", stringUtil::format("玩家每日有三次比赛机会，每次比赛时间{1}秒，冷却时间{2}分钟",
                                        figures.raceSeconds, figures.restHours * 60)},
  };
}

TierRow TierRow::from(const Value& row) { return {row[1].asInt(), row[2].asInt(), row[3].asInt(), row[4]}; }

void sortTiers(std::vector<TierRow>& tiers) {
  // Orders by first place, then kind: (4,1), (1,2), (1,1) becomes (1,1), (1,2), (4,1).
  tablelib::bubbleSort(tiers, [](const TierRow& a, const TierRow& b) {
    return std::pair(a.first, a.kind) < std::pair(b.first, b.kind);
  });
}

// Clears a number below 1 to an empty Rank; a rank that is not a number passes through unchanged.
Rank teamPlace(const Rank& rank) { return rank.isNumber() && !rank.isPlaced() ? Rank{} : rank; }

bool mayClaim(bool isClaimed, const Rank& rank, const std::vector<TierRow>& sortedTiers) {
  // An unranked team reads -1: only a place of 1 or more can be in a tier.
  if (isClaimed || !rank.isPlaced() || sortedTiers.empty()) return false;
  // If the last tier ends at 50, place 50 may claim and 51 may not.
  return rank.place() <= sortedTiers.back().last;
}

std::vector<Shelf> warehouseShelves(const std::vector<std::pair<int, std::vector<int>>>& rowsOfPropIDs) {
  std::vector<Shelf> shelves;
  std::set<int> seen;
  for (const auto& [rowID, propIDs] : rowsOfPropIDs) {
    // Rows 1 {7, 8}, 2 {7, 9} and 3 {7} give the shelves 1 with 7 and 2 with 9, and none for row
    // 3. Only the prop picked is marked as seen, so 8 is still free for a later row.
    const auto fresh = std::ranges::find_if(propIDs, [&](int id) { return !seen.contains(id); });
    if (fresh == propIDs.end()) continue;
    seen.insert(*fresh);
    shelves.push_back({rowID, *fresh});
  }
  return shelves;
}

}  // namespace areaHorseRace
