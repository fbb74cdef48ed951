/*
 * Checks the contest's pure rules: which phase a moment falls in and how many seconds remain, who
 * is at risk, when visits are open, which hint and notice to show, and how damaged numbers in rows
 * are read. Times are passed in as arguments, so the cases probe exact edges without waiting. Most
 * tests share one calendar and one elimination schedule; a change to either shifts the expected
 * seconds throughout the clock tables.
 */
#include "scene/active/jueDiYaMen/rules/rules.hpp"

#include <limits>
#include <tuple>

#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace jueDiYaMen {
namespace {

// Play from 1000 to 5000, settled by 5100, claims until 9000; eliminations at 2000 (line 100) and 3000.
const ActivityTime dates{.iStart = 500, .aStart = 1000, .aEnd = 5000, .computeTime = 100, .iEnd = 9000};
// Each entry is a time, a line and its rule. The first keeps place 100, the second eliminates
// place 50 as well.
const std::vector<OutEntry> schedule{{2000, 100, OutRule::belowLine}, {3000, 50, OutRule::fromLine}};

// The window is 3/10 of survivors minus line, rounded up, and a result under 3 becomes 0. So 105
// over 100 gives 1.5, then 2, then 0, and a negative difference gives 0 too.
TEST(JueDiYaMenRules, TheSettlingWindowIsThreeTenthsOfThoseAboveTheLineAndNoneBelowThreeSeconds) {
  struct Case {
    int64_t survivors, outNum, window;
  };
  for (const Case& c : std::initializer_list<Case>{
           {107, 100, 3},    // 7 above: 2.1 rounds up to 3
           {106, 100, 0},    // 6 above: 1.8 rounds up to 2, which is none
           {120, 100, 6},    // 6 s after the elimination
           {200, 100, 30},   // 100 above
           {500, 100, 120},  // 400 above
           {105, 100, 0},
           {0, 100, 0},  // a fresh model knows of no survivors
           // Damaged counts whose difference lies past int64_t: 3/10 of 1.8e19.
           {9'000'000'000'000'000'000, -9'000'000'000'000'000'000, 5'400'000'000'000'000'000},
       }) {
    EXPECT_EQ(settlingWindow(c.survivors, c.outNum), c.window) << c.survivors << " over " << c.outNum;
  }
}

// What seconds counts down to depends on the phase: the start of play, the next elimination, the
// end of the settling window, aEnd, the end of settlement or iEnd. With 120 survivors over a line
// of 100 the window is 6 s, so 2000 to 2005 settle and at 2006 the round runs to 3000, leaving
// 994. After the last window the decisive period runs to aEnd: 5000 - 3500 = 1500.
TEST(JueDiYaMenRules, TheClockWalksPreviewRoundsSettlingsTheDecisivePeriodSettlementAndOver) {
  struct Case {
    int64_t now, survivors;
    bool isDecided;
    Phase phase;
    int64_t seconds;
    int outType;
    int64_t outNum;
    OverKind overKind;
  };
  for (const Case& c : std::initializer_list<Case>{
           {600, 120, false, Phase::preview, 400, 3, 0, OverKind::no},  // every row safe
           {1000, 120, false, Phase::round, 1000, 1, 100, OverKind::no},
           {2000, 120, false, Phase::settling, 6, 1, 100, OverKind::no},
           {2005, 120, false, Phase::settling, 1, 1, 100, OverKind::no},
           {2006, 120, false, Phase::round, 994, 2, 50, OverKind::no},   // the window has passed
           {2000, 106, false, Phase::round, 1000, 2, 50, OverKind::no},  // no window: on to the next
           {3000, 57, false, Phase::settling, 3, 2, 50, OverKind::no},
           {3500, 120, false, Phase::decisive, 1500, 0, 0, OverKind::no},
           {5000, 120, false, Phase::settlement, 100, 0, 0, OverKind::no},
           {5050, 120, true, Phase::settlement, 50, 0, 0, OverKind::no},  // decided or not
           {4000, 120, true, Phase::over, 1000, 0, 0, OverKind::beforeEnd},
           {5100, 120, true, Phase::over, 3900, 0, 0, OverKind::afterEnd},
           {5100, 120, false, Phase::over, 3900, 0, 0, OverKind::no},
           {400, 120, false, Phase::none, 0, 0, 0, OverKind::no},
           // The edges: the preview from iStart, play from aStart, the settlement from aEnd to its last
           // second, and claims told to their end and past it.
           {499, 120, false, Phase::none, 0, 0, 0, OverKind::no},
           {500, 120, false, Phase::preview, 500, 3, 0, OverKind::no},
           {999, 120, false, Phase::preview, 1, 3, 0, OverKind::no},
           {4999, 120, false, Phase::decisive, 1, 0, 0, OverKind::no},
           {4999, 120, true, Phase::over, 1, 0, 0, OverKind::beforeEnd},
           {5000, 120, true, Phase::settlement, 100, 0, 0, OverKind::no},
           {5099, 120, false, Phase::settlement, 1, 0, 0, OverKind::no},
           {9000, 120, false, Phase::over, 0, 0, 0, OverKind::no},
           {9001, 120, false, Phase::over, -1, 0, 0, OverKind::no},
       }) {
    const WeedTime weed = weedNumTime(dates, schedule, c.survivors, c.isDecided, c.now);
    EXPECT_EQ(weed.phase, c.phase) << c.now;
    EXPECT_EQ(weed.seconds, c.seconds) << c.now;
    // Compared as a plain number because the table stores the rule as an int, with 3 standing for
    // the preview.
    EXPECT_EQ(static_cast<int>(weed.outType), c.outType) << c.now;
    EXPECT_EQ(weed.outNum, c.outNum) << c.now;
    EXPECT_EQ(weed.overKind, c.overKind) << c.now;
  }
}

// With a settlement, aEnd is its first second; with computeTime 0 that second still belongs to
// play, and over starts at 5001 with 9000 - 5001 = 3999 left. In the late case settlement lasts
// until 5000 + 5000 = 10000 and hides the claims' end at 9000, so over begins at -1000.
TEST(JueDiYaMenRules, WithoutASettlementAEndIsStillPlaysAndASettlementPastTheClaimsStillSettles) {
  ActivityTime unsettled = dates;
  unsettled.computeTime = 0;
  ActivityTime late = dates;
  late.computeTime = 5000;  // settled at 10000, past the claims' end
  struct Case {
    // A reference, so the two calendars above must outlive the table; both are locals of this
    // test.
    const ActivityTime& time;
    int64_t now;
    bool isDecided;
    Phase phase;
    int64_t seconds;
    OverKind overKind;
  };
  for (const Case& c : std::initializer_list<Case>{
           {unsettled, 5000, false, Phase::decisive, 0, OverKind::no},
           {unsettled, 5000, true, Phase::over, 0, OverKind::beforeEnd},
           {unsettled, 5001, false, Phase::over, 3999, OverKind::no},
           {unsettled, 5001, true, Phase::over, 3999, OverKind::afterEnd},
           {late, 9001, false, Phase::settlement, 999, OverKind::no},
           {late, 9999, true, Phase::settlement, 1, OverKind::no},
           {late, 10000, false, Phase::over, -1000, OverKind::no},
       }) {
    const WeedTime weed = weedNumTime(c.time, schedule, 120, c.isDecided, c.now);
    EXPECT_EQ(weed.phase, c.phase) << c.time.computeTime << " at " << c.now;
    EXPECT_EQ(weed.seconds, c.seconds) << c.time.computeTime << " at " << c.now;
    EXPECT_EQ(weed.overKind, c.overKind) << c.time.computeTime << " at " << c.now;
  }
}

// Rules are written as ints and cast so that the table can hold 7 as well: an unknown rule gives
// RowState::none even for first place, while 0 and 3 leave place 500 safe.
TEST(JueDiYaMenRules, TheLineKeepsItsOwnPlaceUnderTheFirstRuleAndLosesItUnderTheSecond) {
  struct Case {
    int outType;
    int64_t place;
    RowState state;
  };
  for (const Case& c : std::initializer_list<Case>{
           {1, 50, RowState::safe},
           {1, 51, RowState::atRisk},
           {2, 49, RowState::safe},
           {2, 50, RowState::atRisk},
           {0, 500, RowState::safe},
           {3, 500, RowState::safe},  // the preview
           {7, 1, RowState::none},
       }) {
    EXPECT_EQ(stateAt(static_cast<OutRule>(c.outType), 50, c.place), c.state)
        << c.outType << " at " << c.place;
  }
}

// The hour of the day is measured back from the coming midnight: 9 o'clock is 15 hours before it
// and 22 is 2 hours before it. Opening is inclusive and closing exclusive, as are aStart and aEnd.
// Before opening, seconds run to the opening hour; while open, they run to midnight, which is why
// 9 o'clock gives 15 hours.
TEST(JueDiYaMenRules, VisitsStartOnlyWithinTheDailyHoursOfPlay) {
  const ActivityTime hours{.iStart = 0, .aStart = 100, .aEnd = 10 * timelib::day, .pStart = 9, .pEnd = 22};
  // One midnight serves every case, even for moments days away from it, so the wait at 100 is
  // longer than a day.
  const int64_t midnight = 3 * timelib::day;  // the coming one
  struct Case {
    int64_t now;
    Daily state;
    int64_t seconds;
    const char* text;
  };
  for (const Case& c : std::initializer_list<Case>{
           {50, Daily::notStarted, 0, "活动尚未开始"},
           {99, Daily::notStarted, 0, "活动尚未开始"},
           // Play has begun: the hours of the day tell.
           {100, Daily::before, midnight - 15 * timelib::hour - 100, "活动时间为9点-22点"},
           {10 * timelib::day - 1, Daily::closed, 0, "活动时间为9点-22点"},
           {midnight - 16 * timelib::hour, Daily::before, timelib::hour, "活动时间为9点-22点"},
           {midnight - 15 * timelib::hour, Daily::open, 15 * timelib::hour, "活动中"},
           {midnight - 2 * timelib::hour, Daily::closed, 0, "活动时间为9点-22点"},
           {10 * timelib::day, Daily::ended, 0, "活动已结束"},
       }) {
    const DailyStatus daily = dailyStatus(hours, c.now, midnight);
    EXPECT_EQ(daily.state, c.state) << c.now;
    EXPECT_EQ(daily.seconds, c.seconds) << c.now;
    EXPECT_EQ(daily.text, c.text) << c.now;
  }
  // Hours at the ends of int open the whole day, and nothing overflows on the way.
  ActivityTime wide = hours;
  wide.pStart = std::numeric_limits<int>::min();
  wide.pEnd = std::numeric_limits<int>::max();
  // This is 1 in the morning, outside the usual 9 to 22, so the state is open only because of the
  // widened hours.
  const DailyStatus open = dailyStatus(wide, midnight - 23 * timelib::hour, midnight);
  EXPECT_EQ(open.state, Daily::open);
  EXPECT_EQ(open.seconds, 23 * timelib::hour);
}

// Preview and round each have one hint with the voucher and another without. Once over, hint 5
// needs both afterEnd and the voucher, and the other combinations listed give 6. Decisive and
// settlement give an empty optional, meaning no hint.
TEST(JueDiYaMenRules, TheEntryHintFollowsThePhaseAndTheVoucher) {
  struct Case {
    Phase phase;
    OverKind overKind;
    bool holds;
    std::optional<int> hint;
  };
  for (const Case& c : std::initializer_list<Case>{
           {Phase::preview, OverKind::no, true, 1},
           {Phase::preview, OverKind::no, false, 2},
           {Phase::round, OverKind::no, true, 3},
           {Phase::round, OverKind::no, false, 4},
           {Phase::over, OverKind::afterEnd, true, 5},
           {Phase::over, OverKind::beforeEnd, true, 6},
           {Phase::over, OverKind::afterEnd, false, 6},
           {Phase::settling, OverKind::no, false, 7},
           {Phase::decisive, OverKind::no, true, {}},
           {Phase::settlement, OverKind::no, true, {}},
       }) {
    EXPECT_EQ(participation({.phase = c.phase, .overKind = c.overKind}, c.holds), c.hint) << int(c.phase);
  }
}

// A game context is needed here since hours and dates are written in the server's zone.
class JueDiYaMenNotice : public GameTest {};

// Under belowLine the notice names the line and no time. Under fromLine it names the hour if the
// elimination falls on the same calendar day as now, and the padded date otherwise. Outside a
// round, as in settling, the text is empty.
TEST_F(JueDiYaMenNotice, TheBannerNamesTheLineAndTheHourOrTheDay) {
  const int64_t now = timelib::timeOf({.year = 2026, .month = 3, .day = 6, .hour = 10});
  const int64_t tonight = timelib::timeOf({.year = 2026, .month = 3, .day = 6, .hour = 21});
  // Only 23 hours after now, yet on the next calendar day: the choice of wording must compare
  // dates, not elapsed hours.
  const int64_t tomorrow = timelib::timeOf({.year = 2026, .month = 3, .day = 7, .hour = 9});
  EXPECT_EQ(
      eliminationNotice({.phase = Phase::round, .outType = OutRule::belowLine, .outTime = tonight}, 50, now),
      "本轮将淘汰排名 50 以下玩家");
  EXPECT_EQ(
      eliminationNotice({.phase = Phase::round, .outType = OutRule::fromLine, .outTime = tonight}, 50, now),
      "本轮21点将淘汰第  50  名玩家");
  EXPECT_EQ(
      eliminationNotice({.phase = Phase::round, .outType = OutRule::fromLine, .outTime = tomorrow}, 50, now),
      "03月07日09点将淘汰第  50  名玩家");
  EXPECT_EQ(eliminationNotice({.phase = Phase::settling, .outType = OutRule::belowLine, .outTime = tonight},
                              50, now),
            "");
}

// Numbers joined by underscores are clamped to the range of int instead of being truncated:
// 4294967299 becomes the largest int and -4294967295 the smallest. Counts have a floor of 0, so -1
// members read as 0.
TEST(JueDiYaMenRows, IdsPastAnIntAndCountsPastTheirRangeAreHeldNotCut) {
  constexpr int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
  // Cut to 32 bits these would read 3, 1, 1 and the smallest int.
  const PersonRow person = PersonRow::from(
      Value::list({1, "沈云舟", "4294967299_-4294967295", 39, 100001, "4294967297_1_2147483648", 10, 77, 1}));
  EXPECT_EQ(std::tuple(person.officeLv, person.figureID, person.honorID, person.fashionID),
            std::tuple(top, bottom, top, top));
  // The last field holds survivors and members. 4294967296 is 2 to the power 32, which truncation
  // would turn into 0 and so make a living alliance look wiped out.
  const AllianceRow alliance =
      AllianceRow::from(Value::list({1, "青云盟", 0, 40, 77, 0, 500, "4294967296_-1"}), 7);
  EXPECT_EQ(alliance.survivors, top);
  EXPECT_EQ(alliance.members, 0);
}

}  // namespace
}  // namespace jueDiYaMen
