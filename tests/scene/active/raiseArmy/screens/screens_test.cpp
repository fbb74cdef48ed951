/*
 * Checks the texts and phase decisions of the screens at their boundary seconds, then a few pieces
 * that need a running game. Most tests hand a fixed ActivityTime and a moment to plain functions,
 * so no clock is involved. The rank panel and the cool-down are drawn on the stage instead, with
 * the panel's times set around the current time. Several predicates differ by a single second, and
 * the tables below pin down which screen uses which edge.
 */
#include "scene/active/raiseArmy/rules/phases.hpp"
#include "scene/active/raiseArmy/rules/plotMark.hpp"
#include "scene/active/raiseArmy/screens/coolDown.hpp"
#include "scene/active/raiseArmy/screens/mainScreen.hpp"
#include "scene/active/raiseArmy/screens/missionWindow.hpp"
#include "scene/active/raiseArmy/screens/rankPanel.hpp"
#include "scene/active/raiseArmy/screens/recruitPage.hpp"
#include "scene/active/raiseArmy/screens/themeList.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace raiseArmy {
namespace {

// Play ends at 5000, the settlement 600 s later at 5600, and claiming at 9000. The boundary
// seconds in the tests that use this run follow from these sums.
ActivityTime run() {
  ActivityTime time;
  time.iStart = 400, time.aStart = 1000, time.aEnd = 5000, time.computeTime = 600, time.iEnd = 9000;
  return time;
}

TEST(RaiseArmyScreens, ThemeRowCountsDownToEachPhaseEndAndThenSaysItIsOver) {
  const ActivityTime time = run();
  EXPECT_EQ(remainingText(time, 399), "活动倒计时:01:16:41") << "before the preview too";
  EXPECT_EQ(remainingText(time, 400), "活动倒计时:01:16:40") << "the preview counts to the end of play";
  EXPECT_EQ(remainingText(time, 1400), "活动倒计时:01:00:00");
  EXPECT_EQ(remainingText(time, 5000), "活动倒计时:00:00:00");
  // One second past play the countdown takes 5000 + 600 as its target: 5600 - 5001 is 599 s, or
  // 00:09:59. From 5601 it runs to 9000, which leaves 3399 s, or 00:56:39.
  EXPECT_EQ(remainingText(time, 5001), "结算倒计时:00:09:59");
  EXPECT_EQ(remainingText(time, 5600), "结算倒计时:00:00:00");
  EXPECT_EQ(remainingText(time, 5601), "领奖倒计时:00:56:39");
  EXPECT_EQ(remainingText(time, 9000), "领奖倒计时:00:00:00");
  EXPECT_EQ(remainingText(time, 9001), "活动已结束");
  EXPECT_FALSE(isPastClaiming(time, 9000));
  EXPECT_TRUE(isPastClaiming(time, 9001));
}

TEST(RaiseArmyScreens, EachScreenKeepsItsBoundarySecondsWhereItsRulesPutThem) {
  const ActivityTime time = run();
  struct Case {
    int64_t now;
    bool isPlayOver, isSettlementOver, isAfterSettlement, isSettling;
    int hint;
  };
  // Play is over from 5000, but the hint changes a second later. At 5600 isSettlementOver and
  // isSettling both hold; from 5601 isSettling is false and isAfterSettlement takes over. Swapping
  // one of these predicates for another moves a screen's change by a second.
  for (const Case& c : std::vector<Case>{{999, false, false, false, false, 2},
                                         {4999, false, false, false, false, 2},
                                         {5000, true, false, false, true, 2},
                                         {5001, true, false, false, true, 3},
                                         {5599, true, false, false, true, 3},
                                         {5600, true, true, false, true, 3},
                                         {5601, true, true, true, false, 1},
                                         {9001, true, true, true, false, 1}}) {
    EXPECT_EQ(isPlayOver(time, c.now), c.isPlayOver) << c.now;
    EXPECT_EQ(isSettlementOver(time, c.now), c.isSettlementOver) << c.now;
    EXPECT_EQ(isAfterSettlement(time, c.now), c.isAfterSettlement) << c.now;
    EXPECT_EQ(isSettling(time, c.now), c.isSettling) << c.now;
    EXPECT_EQ(spectatorHintKind(time, c.now), c.hint) << c.now;
  }
}

TEST(RaiseArmyScreens, RankBoardShowsRowsThenTheCountdownThenReloadsOnce) {
  const ActivityTime time = run();
  // Step 1 lasts through 5000 and step 2 through 5600. Step 3 is the reload, and it turns into 0
  // once the last argument says that it was done, so later ticks do not load the board again. Past
  // 9000 there is no reload either.
  EXPECT_EQ(settlementStep(time, 5000, false), 1);
  EXPECT_EQ(settlementStep(time, 5001, false), 2);
  EXPECT_EQ(settlementStep(time, 5600, false), 2);
  EXPECT_EQ(settlementStep(time, 5601, false), 3);
  EXPECT_EQ(settlementStep(time, 5601, true), 0);
  EXPECT_EQ(settlementStep(time, 9001, false), 0);
  EXPECT_EQ(rankRowLimit(true), 3);
  EXPECT_EQ(rankRowLimit(false), 5);
}

// A settlement that outlasts the end of claiming still runs to its own end on every screen, with no claims
// after it.
TEST(RaiseArmyScreens, ASettlementThatOutlastsTheClaimsRunsToItsOwnEnd) {
  ActivityTime time;
  // 300 + 500 puts the settlement's end at 800, well after iEnd at 400.
  time.iStart = 100, time.aStart = 200, time.aEnd = 300, time.computeTime = 500, time.iEnd = 400;
  struct Case {
    int64_t now;
    bool isSettlementOver, isAfterSettlement, isSettling;
    int hint, step;
    const char* remaining;
  };
  // Passing 400 changes nothing but the count: 800 - 401 leaves 399 s, or 00:06:39. At 801 the
  // step goes from 2 straight to 0, without the reload, because claiming is already past.
  for (const Case& c : std::vector<Case>{{399, false, false, true, 3, 2, "结算倒计时:00:06:41"},
                                         {400, false, false, true, 3, 2, "结算倒计时:00:06:40"},
                                         {401, false, false, true, 3, 2, "结算倒计时:00:06:39"},
                                         {799, false, false, true, 3, 2, "结算倒计时:00:00:01"},
                                         {800, true, false, true, 3, 2, "结算倒计时:00:00:00"},
                                         {801, true, true, false, 1, 0, "活动已结束"}}) {
    EXPECT_EQ(isSettlementOver(time, c.now), c.isSettlementOver) << c.now;
    EXPECT_EQ(isAfterSettlement(time, c.now), c.isAfterSettlement) << c.now;
    EXPECT_EQ(isSettling(time, c.now), c.isSettling) << c.now;
    EXPECT_EQ(spectatorHintKind(time, c.now), c.hint) << c.now;
    EXPECT_EQ(settlementStep(time, c.now, false), c.step) << c.now;
    EXPECT_EQ(remainingText(time, c.now), c.remaining) << c.now;
  }
}

TEST(RaiseArmyScreens, BackgroundFollowsArmyPowerAndWivesThemesSayHongYan) {
  // Power 0 has a background of its own, 2999 still has the one that starts at 1, and 3000 begins
  // the next.
  EXPECT_EQ(armyBackground(0), 1);
  EXPECT_EQ(armyBackground(1), 2);
  EXPECT_EQ(armyBackground(2999), 2);
  EXPECT_EQ(armyBackground(3000), 3);
  EXPECT_EQ(statLabel(241, "亲密"), "红颜亲密");
  EXPECT_EQ(statLabel(243, "魅力"), "红颜魅力");
  EXPECT_EQ(statLabel(242, "资质"), "资质");
  EXPECT_EQ(statLabel(240, "势力"), "势力");
}

TEST(RaiseArmyScreens, StoryPlaysOncePerRunAndOnlyForParticipants) {
  PlotMark mark;
  EXPECT_TRUE(takePlot(mark, 1000, true));
  EXPECT_FALSE(takePlot(mark, 1000, true));
  EXPECT_TRUE(takePlot(mark, 2000, true)) << "a new run of the theme";
  PlotMark watcher;
  // A non-participant gets no story, yet start moves to this run while the mark stays unshown.
  // That is why the same start can still return true once the last argument is true.
  EXPECT_FALSE(takePlot(watcher, 1000, false));
  EXPECT_EQ(watcher.start, 1000) << "the mark follows the run all the same";
  EXPECT_TRUE(takePlot(watcher, 1000, true)) << "a spectator who gains the voucher sees it";
  EXPECT_EQ(PlotMark::from(PlotMark{1000, true}.toValue()).isShown, true);
}

TEST(RaiseArmyScreens, CoolDownCountsThreeTwoOneOverThreeEvenSteps) {
  EXPECT_EQ(coolDownDigit(0), 3);
  EXPECT_EQ(coolDownDigit(1), 2);
  EXPECT_EQ(coolDownDigit(2), 1);
  EXPECT_EQ(coolDownDigit(3), 0);
}

class RaiseArmyCoolDown : public GameTest {};

TEST_F(RaiseArmyCoolDown, AWaitFromADamagedAnswerHoldsTheButtonsForADay) {
  const Node overlay = newGroup(stage()), ring = newGroup(stage());
  // Adding to the largest int64_t, or scaling it to milliseconds, would overflow, so the wait has
  // to be bounded before it enters such a sum.
  [[maybe_unused]] const Task held =
      runCoolDown(stage(), {.overlay = overlay, .rings = {ring}}, std::numeric_limits<int64_t>::max());
  walk("wait 1000");
  EXPECT_TRUE(overlay.isVisible()) << "the timers run on without overflowing";
}

TEST(RaiseArmyScreens, MissionGoalIsGreenOnceReachedAndPlainOnceClaimed) {
  const MissionRow open{.id = 4, .needed = 3000, .pay = 200, .state = MissionState::notReached};
  EXPECT_EQ(increaseLine("红颜魅力", 2999, open),
            "红颜魅力涨幅达到<text size = 26 color = '9f2516'>(2999/3000)</text>");
  // The row's state is still notReached here: the colour follows the value against needed, so 3000
  // of 3000 already turns it. A claimed row drops the markup altogether, even at 5000 of 3000.
  EXPECT_EQ(increaseLine("势力", 3000, open),
            "势力涨幅达到<text size = 26 color = '1f9200'>(3000/3000)</text>");
  MissionRow claimed = open;
  claimed.state = MissionState::claimed;
  EXPECT_EQ(increaseLine("势力", 5000, claimed), "势力涨幅达到(5000/3000)");
}

class RaiseArmyRankPanel : public GameTest {
 protected:
  RaiseArmyRankPanel() {
    walk("login");
    const int64_t now = timelib::getCurTime();
    // Play began 100 s ago and goes on for 10000 s, so it does not end during the waits below and
    // no settlement gets in the way of the rows.
    model.tCurActiveConfig.aStart = now - 100, model.tCurActiveConfig.aEnd = now + 10000;
    model.tCurActiveConfig.computeTime = 600, model.tCurActiveConfig.iEnd = now + 20000;
  }

  static std::vector<AreaRankRow> servers(int count) {
    std::vector<AreaRankRow> rows;
    // Power falls as the area number rises, so the rows are already in rank order.
    for (int area = 1; area <= count; ++area) rows.push_back({.area = area, .power = 1000 - area});
    return rows;
  }

  RaiseArmyViewModel model;
};

// A reload of the ranks (the full board's, the details') redraws nothing here, so the tip and the link to the
// full board keep telling what the rows show.
TEST_F(RaiseArmyRankPanel, TheServerTabsTipAndLinkFollowTheRowsDrawnNotALaterReload) {
  struct Case {
    int drawn, reloaded;
    bool hasTip, hasLink;
  };
  // Five rows need neither tip nor link, a sixth brings the link, and no rows bring the tip. In
  // each case the two counts call for different answers, so a panel that read the model again
  // instead of its drawn rows would fail.
  for (const Case& each : {Case{0, 6, true, false}, Case{5, 6, false, false}, Case{6, 0, false, true}}) {
    model.tRankArea = servers(each.drawn);
    const RankPanel panel = createRankPanel(stage(), model, stage());
    const Prefab root = panel.root();
    // The new rows arrive after the drawing, and the wait of over a second gives timers a chance
    // to run. It takes drawRows below to bring tip and link in line with them.
    model.tRankArea = servers(each.reloaded);
    walk("wait 1100");
    EXPECT_EQ(root["_txtRankTip"].isVisible(), each.hasTip) << each.drawn;
    EXPECT_EQ(root["_gShowDetail"].isVisible(), each.hasLink) << each.drawn;
    panel.drawRows();
    EXPECT_EQ(root["_txtRankTip"].isVisible(), each.reloaded == 0) << each.reloaded;
    EXPECT_EQ(root["_gShowDetail"].isVisible(), each.reloaded > 5) << each.reloaded;
    root.removeSelf();
  }
}

}  // namespace
}  // namespace raiseArmy
