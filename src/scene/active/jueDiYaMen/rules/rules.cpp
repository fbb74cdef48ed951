/*
 * Works out where the contest stands from the activity dates, the elimination schedule and a time
 * passed in by the caller. weedNumTime asks in a fixed order: the settlement first, then whether
 * the contest is decided, then the clock's phase, and only during play the schedule. The WeedTime
 * it returns feeds eliminationNotice and participation, while stateAt and dailyStatus answer on
 * their own.
 */
#include "scene/active/jueDiYaMen/rules/rules.hpp"

#include <algorithm>
#include <cmath>

#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/text.hpp"

namespace jueDiYaMen {
namespace {

using Clock = ActivityTime::Phase;

constexpr double settlingShare = 0.3;
constexpr int64_t shortestWindow = 3;

// Returns at the first entry that is not wholly past, so the schedule must be in ascending order
// of outTime. With outTime 1000 and a window of 6, second 1002 is settling with 4 seconds left,
// and second 1006 already belongs to the next entry.
WeedTime fromSchedule(const std::vector<OutEntry>& schedule, int64_t survivors, int64_t now, int64_t aEnd) {
  for (const OutEntry& entry : schedule) {
    const int64_t window = settlingWindow(survivors, entry.outNum);
    const WeedTime at{.outType = entry.outType, .outNum = entry.outNum, .outTime = entry.outTime};
    if (entry.outTime <= now && now < entry.outTime + window) {
      WeedTime settling = at;
      settling.phase = Phase::settling;
      settling.seconds = entry.outTime + window - now;
      return settling;
    }
    if (now < entry.outTime) {
      WeedTime round = at;
      round.phase = Phase::round;
      round.seconds = entry.outTime - now;
      return round;
    }
  }
  // Reached when every entry has passed, and also with an empty schedule.
  return {.phase = Phase::decisive, .seconds = aEnd - now};
}

}  // namespace

// With 50 survivors and a line of 35, 15 × 0.3 = 4.5 rounds up to 5 seconds. A difference of 6
// gives 1.8, rounded up to 2, which falls under the minimum and becomes 0; so does a line above
// the number of survivors. A window of 0 makes fromSchedule skip the settling phase.
int64_t settlingWindow(int64_t survivors, int64_t outNum) {
  const int64_t window = mathlib::wholeOf(std::ceil((double(survivors) - double(outNum)) * settlingShare));
  return window < shortestWindow ? 0 : window;
}

WeedTime weedNumTime(const ActivityTime& time, const std::vector<OutEntry>& schedule, int64_t survivors,
                     bool isDecided, int64_t now) {
  // The settlement holds past the end of claiming too, where the clock has ended the run.
  if (time.isSettlingAt(now)) return {.phase = Phase::settlement, .seconds = time.settledAt() - now};
  // Outside the settlement `aEnd` is still play's: with no settlement to take it, it is a round's second.
  const Clock at = time.phaseAt(now, ActivityTime::playThroughEnd);
  if (isDecided) {
    // Relies on the clock's phases being ordered in time. The countdown runs to the end of play
    // first and to iEnd after it.
    if (at <= Clock::running)
      return {.phase = Phase::over, .seconds = time.aEnd - now, .overKind = OverKind::beforeEnd};
    return {.phase = Phase::over, .seconds = time.iEnd - now, .overKind = OverKind::afterEnd};
  }
  switch (at) {
    case Clock::before: return {};
    case Clock::preview:
      return {.phase = Phase::preview, .seconds = time.aStart - now, .outType = OutRule::preview};
    case Clock::running: return fromSchedule(schedule, survivors, now, time.aEnd);
    // overKind stays `no` here, so participation answers 6 even for a voucher holder.
    default: return {.phase = Phase::over, .seconds = time.iEnd - now};
  }
}

RowState stateAt(OutRule outType, int64_t line, int64_t place) {
  switch (outType) {
    case OutRule::none:
    case OutRule::preview: return RowState::safe;
    case OutRule::belowLine: return place <= line ? RowState::safe : RowState::atRisk;
    case OutRule::fromLine: return place < line ? RowState::safe : RowState::atRisk;
    default: return RowState::none;
  }
}

DailyStatus dailyStatus(const ActivityTime& time, int64_t now, int64_t midnight) {
  // Widened first: hours from a damaged answer may lie anywhere in int.
  const int64_t dayStart = midnight - (24 - int64_t{time.pStart}) * timelib::hour;
  // `midnight` is the end of the day in question, so hours are counted back from it: a closing
  // hour of 22 lies 2 hours before it.
  const int64_t dayEnd = midnight - (24 - int64_t{time.pEnd}) * timelib::hour;
  const std::string hours = "活动时间为" + concat(time.pStart) + "点-" + concat(time.pEnd) + "点";
  const Clock at = time.phaseAt(now);
  // The run's phase is judged before the daily hours, so a finished run reads as ended and not as
  // closed for the day.
  if (at >= Clock::settling) return {Daily::ended, 0, "活动已结束"};
  if (at == Clock::preview) return {Daily::notStarted, 0, "活动尚未开始"};
  if (now < dayStart) return {Daily::before, dayStart - now, hours};
  if (dayEnd <= now) return {Daily::closed, 0, hours};
  return {Daily::open, midnight - now, "活动中"};
}

std::string eliminationNotice(const WeedTime& weed, int64_t line, int64_t now) {
  if (weed.phase != Phase::round) return {};
  const std::string number = concat(line);
  if (weed.outType == OutRule::belowLine) return "本轮将淘汰排名 " + number + " 以下玩家";
  // An elimination today is announced by its hour alone, one on another day with the day as well.
  if (timelib::checkNumIsToday(weed.outTime, now))
    return "本轮" + timelib::formatHour24(weed.outTime) + "点将淘汰第  " + number + "  名玩家";
  return timelib::formatDayHour(weed.outTime) + "将淘汰第  " + number + "  名玩家";
}

// The voucher splits the preview into 1 and 2 and a round into 3 and 4. A 5 needs both the voucher
// and a contest decided and past the end of play; every other `over` gives 6.
std::optional<int> participation(const WeedTime& weed, bool holdsVoucher) {
  switch (weed.phase) {
    case Phase::preview: return holdsVoucher ? 1 : 2;
    case Phase::round: return holdsVoucher ? 3 : 4;
    case Phase::over: return holdsVoucher && weed.overKind == OverKind::afterEnd ? 5 : 6;
    case Phase::settling: return 7;
    default: return std::nullopt;
  }
}

}  // namespace jueDiYaMen
