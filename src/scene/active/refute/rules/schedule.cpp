/*
 * Turns the configured rounds into a calendar and reads round states and placings from it.
 * buildSchedule has to run first: it sorts the rows and works out how many alliances enter and
 * leave each round, and the other schedule functions rely on that order and those sizes.
 * currentRound then finds the round for a given second, and roundState describes one round against
 * that result. No state is kept between calls; schedule and time are passed in.
 */
#include "scene/active/refute/rules/schedule.hpp"

#include "gamelib/navigation/activeState.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/stringUtil.hpp"
#include "util/tablelib.hpp"

namespace refute {
namespace {

// Five to eight alliances entering the third-last round would leave three after halving.
constexpr int64_t fourRuleLow = 5, fourRuleHigh = 8, semifinalists = 4;

int64_t dayEndOf(int64_t time) { return timelib::get24Sec(time); }

// Positions count from 1. One outside the schedule gives null, which the callers turn into an
// empty state, 0 or the text for no placing.
const RoundRow* rowAt(const std::vector<RoundRow>& schedule, int64_t position) {
  if (position < 1 || position > std::ssize(schedule)) return nullptr;
  return &schedule[static_cast<size_t>(position - 1)];
}

// Both limits are inclusive: at the very second of prepareEnd the round still prepares. The
// caller's boundary only serves as the target once the fight is over.
RoundState stateWithin(const RoundRow& row, int64_t boundary, int64_t now) {
  if (now <= row.prepareEnd) return {row.roundID, RoundStage::preparing, row.prepareEnd, 0};
  if (now <= row.fightEnd) return {row.roundID, RoundStage::fighting, row.fightEnd, 0};
  return {row.roundID, RoundStage::fought, boundary, 0};
}

std::string topOf(int64_t size) { return stringUtil::format("{1}强", size); }

}  // namespace

// The sizes entering and goingOn stay 0 until buildSchedule fills them.
RoundRow RoundRow::from(const Value& row) {
  return {.roundID = row[1].asInt(),
          .prepareEnd = ActivityTime::secondsFrom(row[2]),
          .fightEnd = ActivityTime::secondsFrom(row[3])};
}

std::vector<RoundRow> buildSchedule(std::vector<RoundRow> rows, int64_t alliances) {
  tablelib::bubbleSort(rows, [](const RoundRow& a, const RoundRow& b) {
    return a.prepareEnd != b.prepareEnd ? a.prepareEnd < b.prepareEnd : a.roundID < b.roundID;
  });
  const auto n = std::ssize(rows);
  int64_t field = alliances;
  for (int64_t k = 1; k <= n; ++k) {
    RoundRow& row = rows[static_cast<size_t>(k - 1)];
    row.entering = field;
    // Halving rounds up. With 20 alliances and 5 rounds, 10, 5, 4, 2 and 1 go on: the third round
    // would leave 3 of its 5, but is held at 4.
    field = k == n - 2 && field >= fourRuleLow && field <= fourRuleHigh ? semifinalists
                                                                        : mathlib::added(field, 1) / 2;
    row.goingOn = field;
  }
  return rows;
}

RoundState currentRound(const std::vector<RoundRow>& schedule, int64_t now) {
  if (schedule.empty()) return {};
  int64_t boundary = 0;
  for (size_t k = 0; k < schedule.size(); ++k) {
    const RoundRow& row = schedule[k];
    boundary = dayEndOf(row.fightEnd);
    // When the next preparation ends before this fight does, waiting for the day's end would hide
    // the next round, so this one gives way right after its fightEnd.
    if (k + 1 < schedule.size() && schedule[k + 1].prepareEnd <= row.fightEnd) boundary = row.fightEnd;
    if (now <= boundary) return stateWithin(row, boundary, now);
  }
  return {schedule.back().roundID, RoundStage::fought, boundary, 0};
}

RoundState roundState(const std::vector<RoundRow>& schedule, const RoundState& current,
                      std::optional<int> roundID, int64_t now) {
  const auto n = std::ssize(schedule);
  // Round ids are compared with positions from here on, so they must run from 1 in sorted order.
  const int cur = current.warID;
  int asked = roundID.value_or(cur);
  // The last tab shows the semifinal and, once the final is current, the final.
  if (cur == n && asked == n - 1) asked = static_cast<int>(n);
  const RoundRow* row = rowAt(schedule, asked);
  if (!row) return {};
  const int64_t dayEnd = dayEndOf(row->fightEnd);
  // A round just left can still be within its own day when currentRound moved on early; it then
  // reads as fought, not yet as over.
  if (now <= dayEnd && (cur == asked || cur == asked + 1)) return stateWithin(*row, dayEnd, now);
  if (asked < cur) return {row->roundID, RoundStage::over, row->prepareEnd, 0};
  if (asked > cur) {
    const RoundRow* before = rowAt(schedule, asked - 1);
    // A later round opens when the day of the fight before it ends; the first has none before it
    // and counts to its own prepareEnd.
    const int64_t opens = asked == 1 || !before ? row->prepareEnd : dayEndOf(before->fightEnd);
    return {row->roundID, RoundStage::notBegun, opens, row->prepareEnd};
  }
  return {row->roundID, RoundStage::none, 0, 0};
}

bool isWithinDebateHours(const ActivityTime& time, int64_t now) {
  const DailyHours hours = hoursOfDay(time, now);
  return hours.open <= now && now <= hours.close;
}

// The settlement's own end, even where it outlasts the end of claiming, at which the clock ends the run.
bool isSettlementOver(const ActivityTime& time, int64_t now) { return now >= time.settledAt(); }

bool isPastSettlement(const ActivityTime& time, int64_t now) { return now > time.settledAt(); }

std::string placingByWins(int64_t won, const std::vector<RoundRow>& schedule) {
  const auto n = std::ssize(schedule);
  // Must come first: with a single round, 0 wins would otherwise equal n - 1 and read as
  // runner-up.
  if (won <= 0) return "暂无排名";
  if (won == n) return "冠军";
  if (won == n - 1) return "亚军";
  const RoundRow* row = rowAt(schedule, won);
  return row ? topOf(row->goingOn) : "暂无排名";
}

std::string placingByPosition(int64_t position, const std::vector<RoundRow>& schedule) {
  if (schedule.empty()) return "暂无排名";
  // Goes from the final backwards to the smallest size that still holds the position: with 10, 5,
  // 4, 2, 1 going on, position 3 gives 4.
  for (auto k = std::ssize(schedule); k >= 1; --k) {
    const int64_t size = schedule[static_cast<size_t>(k - 1)].goingOn;
    if (size < position) continue;
    if (size == 1) return "冠军";
    if (size == 2) return "亚军";
    return topOf(size);
  }
  return topOf(schedule.front().goingOn);
}

int64_t bandSize(int64_t band, const std::vector<RoundRow>& schedule) {
  if (band <= 0) return 0;
  // Bands count back from the final: of 5 rounds, band 1 reads the fifth and band 5 the first;
  // band 6 has no row and gives 0.
  const RoundRow* row = rowAt(schedule, std::ssize(schedule) - band + 1);
  return row ? row->goingOn : 0;
}

int64_t bandOf(int64_t won, const std::vector<RoundRow>& schedule) {
  // Inverse of the lookup in bandSize: 3 wins of 5 give band 3, which reads round 3 again.
  return mathlib::added(mathlib::subtracted(std::ssize(schedule), won), 1);
}

}  // namespace refute
