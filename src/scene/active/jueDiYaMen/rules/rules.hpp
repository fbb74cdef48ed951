#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gamelib/navigation/activityTime.hpp"
#include "scene/active/jueDiYaMen/rules/rows.hpp"

// The contest's clock and lines, from the activity's dates and the elimination schedule. Pure.
namespace jueDiYaMen {

// The activity clock's phases, with play divided by the elimination schedule; a decided contest is over
// whatever the clock says, but in the settlement.
enum class Phase : int {
  none = 0,      // before the preview
  round = 1,     // before the next elimination
  over = 2,      // claiming and after, or decided
  decisive = 3,  // every elimination has passed
  settling = 4,  // just after one
  preview = 5,
  settlement = 6,  // the clock's settling
};

// 0 before it is decided, 1 decided before the end of play, 2 decided and past it.
enum class OverKind : int { no = 0, beforeEnd = 1, afterEnd = 2 };

struct WeedTime {
  Phase phase = Phase::none;
  int64_t seconds = 0;
  OutRule outType = OutRule::none;
  int64_t outNum = 0, outTime = 0;
  OverKind overKind = OverKind::no;
};

// What the contest's clock says: `survivors` sizes the window after each elimination.
WeedTime weedNumTime(const ActivityTime& time, const std::vector<OutEntry>& schedule, int64_t survivors,
                     bool isDecided, int64_t now);

// The seconds that settle an elimination of `outNum` among `survivors`; none below 3.
int64_t settlingWindow(int64_t survivors, int64_t outNum);

// A survivor's state at a place, by the line rule of the phase; none for an unknown rule.
RowState stateAt(OutRule outType, int64_t line, int64_t place);

enum class Daily : int { before = 0, open = 1, ended = 2, closed = 3, notStarted = 4 };

struct DailyStatus {
  Daily state = Daily::before;
  int64_t seconds = 0;
  std::string text;
};

// Whether visits may start now, by the daily hours.
DailyStatus dailyStatus(const ActivityTime& time, int64_t now, int64_t midnight);

// The banner line of the coming elimination; empty outside a round.
std::string eliminationNotice(const WeedTime& weed, int64_t line, int64_t now);

// What the entry hint shows, 1 to 7; nothing in the decisive period and the settlement.
std::optional<int> participation(const WeedTime& weed, bool holdsVoucher);

}  // namespace jueDiYaMen
