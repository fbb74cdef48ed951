/*
 * Builds the tournament's race calendar and answers questions about it for a given moment. `build`
 * puts the promotion races first and the knockout races after them, so that `auditionNum` divides
 * the two; most queries then use indexes from 1 into this list, with time 0 for an index outside
 * it. Three spans around a start are not interchangeable: the lock before it, and `countingTime`
 * and the activity's `computeTime` after it.
 */
#include "scene/active/war/rules/clock.hpp"

#include <algorithm>

#include "tools/timelib.hpp"
#include "util/numlib.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

namespace war {
namespace {

using allianceFight::RoundKind;
using allianceFight::RoundRow;
using Phase = ActivityTime::Phase;

std::string tip(int64_t count) { return concat("本轮将选出", count, "强联盟晋级下一轮比赛"); }

// Rounds down for a field that is no power of two: 32 gives 5, 20 gives 4, and 1 or less gives 0.
int halvings(int finalists) {
  int count = 0;
  for (int left = finalists; left > 1; left /= 2) ++count;
  return count;
}

std::vector<Race> byTime(const std::vector<Race>& table, RaceType type) {
  std::vector<Race> races;
  for (const Race& race : table)
    if (race.raceType == type) races.push_back(race);
  tablelib::bubbleSort(races, [](const Race& a, const Race& b) { return a.raceTime < b.raceTime; });
  return races;
}

std::vector<RoundRow> fightTimeTip(const std::vector<Race>& races, int finalists, int64_t lock) {
  std::vector<RoundRow> rows;
  const auto when = [](int64_t time) { return timelib::formatMDHMTime(time); };
  // Counts knockout races alone, while `position` runs on through both kinds: after three
  // promotion races the first knockout has position 4 and depth 0, so 32 finalists name it by 32
  // >> 0.
  int depth = 0;
  for (size_t i = 0; i < races.size(); ++i) {
    const Race& race = races[i];
    const int position = static_cast<int>(i) + 1;
    if (race.raceType == RaceType::promotion) {
      rows.push_back({race.warID, concat("第", numlib::numToCh(position), "场 ", when(race.raceTime)),
                      RoundKind::promotion, -1, position, race.warIntegral});
      if (i + 1 < races.size() && races[i + 1].raceType == RaceType::knockout)
        rows.push_back({0, concat(when(race.raceTime), " - ", when(races[i + 1].raceTime - lock))});
      continue;
    }
    const bool isFinal = i + 1 == races.size();
    const std::string name = isFinal ? "决赛" : numlib::numToCh(finalists >> depth) + "强赛";
    rows.push_back({race.warID, concat(name, " ", when(race.raceTime)), RoundKind::knockout, depth, position,
                    race.warIntegral});
    if (!isFinal) ++depth;
  }
  return rows;
}

// The bracket's window keeps its last second and not its first: play begun a second ago, and claiming not
// yet over.
bool isBracketShown(const ActivityTime& time, int64_t now) {
  return time.phaseAt(now - 1) >= Phase::running && time.isOpenAt(now);
}

}  // namespace

Schedule Schedule::build(const ActivityTime& time, const BaseConfig& base, std::vector<Race> table) {
  Schedule schedule{.time = time, .base = base, .table = std::move(table)};
  schedule.races = byTime(schedule.table, RaceType::promotion);
  // Must be read before the knockout races are appended, while the list holds just the promotion
  // races.
  schedule.auditionNum = schedule.size();
  std::vector<Race> knockouts = byTime(schedule.table, RaceType::knockout);
  // The `min` keeps `resize` from padding a short list with blank races; surplus later races are
  // dropped, so 32 finalists leave at most five.
  knockouts.resize(std::min<size_t>(knockouts.size(), halvings(base.finalists)));
  schedule.races.insert(schedule.races.end(), knockouts.begin(), knockouts.end());
  schedule.finalRound = schedule.size() - schedule.auditionNum;
  schedule.timeTip = fightTimeTip(schedule.races, base.finalists, schedule.lockSeconds());
  return schedule;
}

const Race* Schedule::race(int index) const {
  return index >= 1 && index <= size() ? &races[index - 1] : nullptr;
}

int64_t Schedule::getFightTime(int index) const {
  const Race* found = race(index);
  return found ? found->raceTime : 0;
}

allianceFight::RoundTimes Schedule::roundTimes(int index) const {
  return allianceFight::RoundTimes::of(getFightTime(index), countingTime, lockSeconds());
}

int Schedule::indexOf(int warID) const {
  for (int i = 1; i <= size(); ++i)
    if (races[i - 1].warID == warID) return i;
  return 0;
}

std::array<ActivityTime, 2> Schedule::setTimeConfig() const {
  const int64_t last = lastPromotionStart(), ct = time.computeTime;
  ActivityTime promotion = time, knockout = time;
  promotion.aStart = time.iStart, promotion.aEnd = last;
  knockout.aStart = last + ct;
  return {promotion, knockout};
}

TimeStatus Schedule::getTimeStatus(int64_t now) const {
  const int64_t ct = time.computeTime;
  const int finalists = base.finalists;
  const Phase phase = time.phaseAt(now);
  if (phase >= Phase::settling) return {5, -1, "活动已结束", false, 1};
  if (phase == Phase::before) return {6, 999, "活动未开始", false, 999};
  if (now <= getFightTime(1)) return {0, 0, tip(finalists), false, finalists};
  for (int i = 1; i <= auditionNum; ++i) {
    // A race stays current until its `computeTime` has run out, then the next one takes over
    // before it starts. With starts at 1000 and 2000 and a `computeTime` of 300, 1100 gives index
    // 1, started, and 1400 gives index 2, not started.
    if (now < getFightTime(i) + ct) return {1, i, tip(finalists), getFightTime(i) <= now, finalists};
  }
  for (int i = auditionNum + 1, j = 1; i <= size(); ++i, ++j) {
    const int64_t start = getFightTime(i);
    if (now < getFightTime(i - 1) + ct || now >= start + ct) continue;
    if (j == 1) return {3, i, tip(finalists / 2), start <= now, finalists};
    // With 32 finalists the second knockout has `j` 2: 16 alliances still contend and the tip
    // names 8.
    return {2, i, i == size() ? "本轮将选出冠军" : tip(finalists >> j), start <= now, finalists >> (j - 1)};
  }
  return {4, size(), "活动结束", false, finalists >> finalRound};
}

int Schedule::getWarPhase(int64_t now) const {
  const int64_t lock = lockSeconds();
  const Phase phase = time.phaseAt(now);
  if (phase >= Phase::settling) return -1;
  if (phase != Phase::before && now <= getFightTime(1) - lock) return 0;
  for (int i = 1; i <= size(); ++i) {
    const Race& at = races[i - 1];
    if (at.raceType == RaceType::promotion && now < at.raceTime + countingTime) return 1;
    if (at.raceType == RaceType::knockout && now > at.raceTime - lock) return 2;
    // The first return in this loop has already taken the counting time, so the gap starts later
    // than `raceTime`: with the last promotion at 1000, the first knockout at 5000 and a lock of
    // 600 seconds, it lasts from 1300 to 4399.
    if (i < size() && at.raceType == RaceType::promotion && races[i].raceType == RaceType::knockout &&
        at.raceTime < now && now < races[i].raceTime - lock)
      return 3;
  }
  return -2;
}

allianceFight::WarStage Schedule::getWarType(int64_t now) const {
  const int phase = getWarPhase(now);
  return phase == 0 || phase == 1 ? allianceFight::WarStage::promotion : allianceFight::WarStage::knockout;
}

std::pair<int, int> Schedule::setCurWarID(int64_t now) const {
  int counted = 0, reached = 0;
  for (int i = 1; i <= size(); ++i) {
    // Both results are indexes, not race ids, and 0 before the first race qualifies. For a first
    // race at 1000 with a lock of 60 seconds, `reached` becomes 1 at 940 and `counted` at 1300.
    if (getFightTime(i) + countingTime <= now) counted = i;
    if (getFightTime(i) - lockSeconds() <= now) reached = i;
  }
  return {counted, reached};
}

int Schedule::nextRaceAfter(int64_t time) const {
  int started = 0;
  // A race that starts exactly at `time` counts as started; after the last one the result is
  // `size() + 1`, for which `race` gives null.
  for (int i = 1; i <= size(); ++i)
    if (getFightTime(i) <= time) started = i;
  return started + 1;
}

RaceState Schedule::getSaiShiXQTime(int index, int64_t now) const {
  const int64_t ct = time.computeTime, start = getFightTime(index), previous = getFightTime(index - 1);
  if (!isBracketShown(time, now)) return {0, start};
  if (!race(index)) return {4, 0};
  if (index == 1 || previous == 0) return {0, 0};
  if (now < lastPromotionStart()) return {5, start};
  // States 1 and 2 carry seconds left, state 5 the start itself. With the previous race at 3000
  // and this one at 5000, 2900 gives {5, 5000} and 3100 gives {1, 1900}.
  if (previous < now && now < start) return {1, start - now};
  if (start <= now && now < start + ct) return {2, start + ct - now};
  if (now >= start + ct) return {3, 0};
  return {5, start};
}

RaceState Schedule::getFourCtrlTime(int64_t now) const {
  const std::vector<int> ids = getTypeTime();
  const auto startOf = [&](int fromEnd) -> int64_t {
    if (std::ssize(ids) < fromEnd) return 0;
    const int index = indexOf(ids[ids.size() - fromEnd]);
    return index > auditionNum ? getFightTime(index) : 0;
  };
  const int64_t q = startOf(3), s = startOf(2), f = startOf(1), z = getFightTime(size());
  const int64_t ct = time.computeTime;
  if (!isBracketShown(time, now)) return {0, s};
  // Without a third-last race, the first of the four counts as started.
  if (now < lastPromotionStart() || (q != 0 && now < q)) return {7, s};
  // The tests run forward in time and each leans on those before it. With `s` at 1000, `f` at 2000
  // and `ct` 300, 900 gives {1, 100}, 1200 gives {2, 100} and 1400 gives {3, 600}.
  if (now < s) return {1, s - now};
  if (now < s + ct) return {2, s + ct - now};
  if (now < f) return {3, f - now};
  if (now < f + ct) return {4, f + ct - now};
  if (now < z) return {5, z - now};
  if (now < z + ct) return {6, z + ct - now};
  return {8, 0};
}

std::pair<int, int> Schedule::getGameTimeType(int64_t now) const {
  if (now < lastPromotionStart()) return {2, 2};
  const auto isClaiming = [now](const ActivityTime& stage) {
    return stage.phaseAt(now, ActivityTime::settledThroughEnd) == Phase::claiming ? 1 : 0;
  };
  return {isClaiming(time), isClaiming(promotionStage())};
}

RaceState Schedule::getTimeStatusType(int kind, int64_t now) const {
  // Kind 1 is the promotion, kind 2 the tournament as a whole. The seconds run to the end of play
  // in state 3, of settlement in 2 and of claiming in 1.
  if (kind != 1 && kind != 2) return {};
  const ActivityTime stage = kind == 1 ? promotionStage() : time;
  // The settlement runs to its own end, even where it outlasts the end of claiming.
  if (stage.isSettlingAt(now, ActivityTime::closed)) return {2, stage.settledAt() - now};
  // Each span keeps its last second and not its first: the stage's phase of the second before.
  switch (stage.phaseAt(now - 1)) {
    case Phase::preview:
    case Phase::running: return {3, stage.aEnd - now};
    case Phase::claiming: return {1, stage.iEnd - now};
    case Phase::before:
    case Phase::settling:
    case Phase::over: break;
  }
  return {};
}

// Keeps the table's order and also the races that `build` cut, so positions here are not those in
// `races`; `getFourCtrlTime` counts from the end of this list.
std::vector<int> Schedule::getTypeTime() const {
  std::vector<int> ids;
  for (const Race& race : table)
    if (race.raceType == RaceType::knockout) ids.push_back(race.warID);
  return ids;
}

RaceType Schedule::getNowTimeType(int64_t now) const {
  RaceType type = RaceType::promotion;
  // Later rows overwrite earlier ones, so the last listed race whose start is not yet past
  // decides.
  for (const Race& race : table)
    if (now <= race.raceTime) type = race.raceType;
  return type;
}

}  // namespace war
