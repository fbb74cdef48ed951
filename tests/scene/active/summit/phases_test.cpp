/*
 * Walks fixed contest runs through their boundary seconds and checks what each reading of the
 * schedule says there. The functions take the run and the second as arguments, so no clock, login
 * or screen is involved. The simple readings come first, then the card's phase, dot and countdown
 * line, and last a run whose settlement outlasts its claims. The readings differ on purpose in
 * which side of a boundary they include, so changing one comparison can part the card from the
 * buttons.
 */
#include <gtest/gtest.h>

#include "scene/active/summit/phases.hpp"
#include "tools/timelib.hpp"

namespace summit {
namespace {

using Phase = ActivityTime::Phase;

// The preview at 100, play from 200 to 300, the settlement until 350, the claims until 500.
const ActivityTime run{
    .smallType = 221, .iStart = 100, .aStart = 200, .aEnd = 300, .computeTime = 50, .iEnd = 500};

TEST(SummitPhases, EachReadingKeepsItsBoundarySeconds) {
  struct Case {
    int64_t now;
    bool isRacing, isAfterRace, hasStarted, isOnSale, hasResults, isSettlementOver, isPlayOver;
  };
  // Play ends at 300 and the settlement at 300 + 50 = 350. Racing stops at 300 itself, while the
  // sale still includes that second. At 350 the settlement already counts as over, but results
  // wait until 351. The time after the race is over at 500, one second before the card shows its
  // end.
  for (const Case& c : std::vector<Case>{{99, false, false, false, false, false, false, false},
                                         {100, false, false, false, true, false, false, false},
                                         {199, false, false, false, true, false, false, false},
                                         {200, true, false, true, true, false, false, false},
                                         {299, true, false, true, true, false, false, false},
                                         {300, false, true, true, true, false, false, true},
                                         {301, false, true, true, false, false, false, true},
                                         {349, false, true, true, false, false, false, true},
                                         {350, false, true, true, false, false, true, true},
                                         {351, false, true, true, false, true, true, true},
                                         {499, false, true, true, false, true, true, true},
                                         {500, false, false, true, false, true, true, true},
                                         {501, false, false, true, false, true, true, true}}) {
    EXPECT_EQ(isRacing(run, c.now), c.isRacing) << c.now;
    EXPECT_EQ(isAfterRace(run, c.now), c.isAfterRace) << c.now;
    EXPECT_EQ(hasStarted(run, c.now), c.hasStarted) << c.now;
    EXPECT_EQ(isOnSale(run, c.now), c.isOnSale) << c.now;
    EXPECT_EQ(hasResults(run, c.now), c.hasResults) << c.now;
    EXPECT_EQ(isSettlementOver(run, c.now), c.isSettlementOver) << c.now;
    EXPECT_EQ(isPlayOver(run, c.now), c.isPlayOver) << c.now;
  }
}

TEST(SummitPhases, ACardKeepsEachPhasesLastSecondAndShowsItsDotInPlayAndTheClaims) {
  struct Case {
    int64_t now;
    Phase phase;
    bool showsDot, clearsDot;
  };
  // The card gives each boundary second to the phase that is ending: 300 is still running, 350
  // still settling and 500 still claiming, unlike isRacing, which is already false at 300.
  for (const Case& c : std::vector<Case>{{99, Phase::before, false, true},
                                         {100, Phase::preview, false, true},
                                         {200, Phase::running, true, true},
                                         {299, Phase::running, true, true},
                                         {300, Phase::running, false, false},
                                         {301, Phase::settling, false, false},
                                         {349, Phase::settling, false, false},
                                         {350, Phase::settling, true, false},
                                         {351, Phase::claiming, true, true},
                                         {500, Phase::claiming, true, true},
                                         {501, Phase::over, false, true}}) {
    EXPECT_EQ(cardPhase(run, c.now), c.phase) << c.now;
    // The dot goes out at 300 although the phase is still running, and returns at 350 although it
    // is still settling, because it follows the end of play and of the settlement rather than the
    // phase.
    EXPECT_EQ(showsDot(run, c.now), c.showsDot) << c.now;
    // From 300 through 350 a dot is not cleared, so one that returns at 350 survives that second.
    EXPECT_EQ(clearsDot(run, c.now), c.clearsDot) << c.now;
  }
}

TEST(SummitPhases, ACardsLineCountsDownToTheEndOfItsPhase) {
  // Before play the countdown runs to the start at 200, even at 99 when the preview has not begun:
  // 200 - 99 = 101. If the run is not the next one, a plain text stands in its place. A phase's
  // last second shows a countdown of zero, because the card keeps that second.
  for (const auto& [now, isNext, line] : {std::tuple{99, true, "活动开始倒计时：" + timelib::format(101)},
                                          {199, true, "活动开始倒计时：" + timelib::format(1)},
                                          {199, false, std::string("活动即将开始")},
                                          {200, false, "活动进行中：" + timelib::format(100)},
                                          {300, false, "活动进行中：" + timelib::format(0)},
                                          {301, false, "结算倒计时：" + timelib::format(49)},
                                          {350, false, "结算倒计时：" + timelib::format(0)},
                                          {351, false, "领奖结束倒计时：" + timelib::format(149)},
                                          {500, false, "领奖结束倒计时：" + timelib::format(0)},
                                          {501, false, std::string("活动已结束")}}) {
    EXPECT_EQ(cardLine(run, now, isNext), line) << now;
  }
}

}  // namespace
// A settlement that outlasts the end of claiming still runs to its own end: the card settles and counts down
// to it, the results and the awards wait for it, and a dot read within it stays.
TEST(SummitPhases, ASettlementThatOutlastsTheClaimsRunsToItsOwnEnd) {
  // The settlement lasts until 300 + 500 = 800, well past the end of claiming at 400.
  const ActivityTime late{
      .smallType = 221, .iStart = 100, .aStart = 200, .aEnd = 300, .computeTime = 500, .iEnd = 400};
  struct Case {
    int64_t now;
    Phase phase;
    bool hasResults, isSettlementOver, clearsDot;
  };
  // Nothing changes at 400 or 401. The claiming phase is skipped altogether: the card goes from
  // settling at 800 straight to over at 801, which is also when the results appear. As in the
  // ordinary run, the settlement counts as over one second before that.
  for (const Case& c : std::vector<Case>{{399, Phase::settling, false, false, false},
                                         {400, Phase::settling, false, false, false},
                                         {401, Phase::settling, false, false, false},
                                         {799, Phase::settling, false, false, false},
                                         {800, Phase::settling, false, true, false},
                                         {801, Phase::over, true, true, true}}) {
    EXPECT_EQ(cardPhase(late, c.now), c.phase) << c.now;
    EXPECT_EQ(hasResults(late, c.now), c.hasResults) << c.now;
    EXPECT_EQ(isSettlementOver(late, c.now), c.isSettlementOver) << c.now;
    EXPECT_EQ(clearsDot(late, c.now), c.clearsDot) << c.now;
  }
  // The line counts to 800 and not to 400: 800 - 401 = 399.
  EXPECT_EQ(cardLine(late, 401, false), "结算倒计时：" + timelib::format(399));
  EXPECT_EQ(cardLine(late, 800, false), "结算倒计时：" + timelib::format(0));
  EXPECT_EQ(cardLine(late, 801, false), "活动已结束");
}

}  // namespace summit
