/*
 * Checks when trading is open and what tells the player so: the closed notice, the countdown row
 * to the next goods refresh and the refresh popup. The tests set the game clock or build dates
 * around the present second, so that a limit is tried on the very second and on the one beside it.
 * The row and the popup write flags to the shared model, which the tests read back.
 */
#include "scene/active/navigateTrade/screens/hours.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace navigateTrade {
namespace {

class TradeHours : public GameTest {
 protected:
  void SetUp() override { walk("login"); }

  std::shared_ptr<NavigateTradeViewModel> model = std::make_shared<NavigateTradeViewModel>();
};

TEST_F(TradeHours, TheClosedNoticeTellsTheHoursOrTheEnd) {
  const int64_t now = timelib::getCurTime();
  // The present lies within the dates, so the notice gives the daily hours; the second notice,
  // with aEnd past, drops them for the end text.
  stage().add(createNoActiveNotice({.aStart = now - 99, .aEnd = now + 99, .pStart = 10, .pEnd = 22}));
  walk("expect text \"今日活动暂未开放\"\nexpect text \"(活动开放时间为10点-22点)\"\nshot hours-closed.png");
  stage().removeChildren();
  stage().add(createNoActiveNotice({.aEnd = now - 1}));
  walk("expect text \"(本次活动已全部结束)\"\nexpect no text \"今日活动暂未开放\"");
}

TEST_F(TradeHours, TheNoticeTellsTheEndOnceTheLastSecondOfPlayHasPassed) {
  const int64_t now = timelib::getCurTime();
  const struct {
    int64_t aStart, aEnd;
    const char* tip;
  } cases[] = {{now + 10, now + 99, "今日活动暂未开放"},  // before play, whatever the hour
               {now - 99, now, "今日活动暂未开放"},       // its last second still plays
               {now - 99, now - 1, "(本次活动已全部结束)"}};
  for (const auto& [aStart, aEnd, tip] : cases) {
    stage().removeChildren();
    stage().add(createNoActiveNotice({.aStart = aStart, .aEnd = aEnd, .pStart = 10, .pEnd = 22}));
    walk(concat("expect text \"", tip, "\""));
  }
}

// The result is the closing time while trading is open and empty otherwise. The dates reach two
// days either way, so at first the hours alone decide. Moving aEnd to noon ends trading after that
// second, yet the time returned until then is still 22:00.
TEST_F(TradeHours, TradingOpensOnTheStartHourAndClosesOnTheEndHour) {
  const int64_t midnight = timelib::getZeroTime(), hour = timelib::hour;
  model->activeTimeConfig = {.aStart = midnight - 48 * hour,
                             .aEnd = midnight + 48 * hour,
                             .iEnd = midnight + 72 * hour,
                             .pStart = 10,
                             .pEnd = 22};
  const auto at = [&](int64_t time) {
    timelib::setCurTime(time);
    return model->isTimeActive();
  };
  EXPECT_EQ(at(midnight + 10 * hour - 1), std::nullopt);
  EXPECT_EQ(at(midnight + 10 * hour), midnight + 22 * hour) << "open, until the end hour";
  EXPECT_EQ(at(midnight + 22 * hour - 1), midnight + 22 * hour);
  EXPECT_EQ(at(midnight + 22 * hour), std::nullopt);
  model->activeTimeConfig.aEnd = midnight + 12 * hour;
  EXPECT_EQ(at(midnight + 12 * hour), midnight + 22 * hour) << "play ends at aEnd itself";
  EXPECT_EQ(at(midnight + 12 * hour + 1), std::nullopt);
}

TEST_F(TradeHours, TheRefreshRowCountsToEachRefreshAndThenToNone) {
  const int64_t midnight = timelib::getZeroTime(), hour = timelib::hour;
  timelib::setCurTime(midnight + 10 * hour - 3);
  model->activeTimeConfig.aEnd = midnight + 48 * hour;
  model->tRefreshTime = {{600, false}, {720, false}};
  model->perRank.funds = 1234.2;
  // Without a total the row shows the funds in its place, and 1234.2 rounds up, hence 1235/1235.
  model->perRank.totalFunds.reset();
  int refreshes = 0;
  const RefreshCountdown row =
      createRefreshCountdown(model, {.parent = stage(), .onComplete = [&] { ++refreshes; }});
  row.row.at(375, 200);
  walk("expect text \"1235/1235\"\nexpect text \"商品刷新:00:00:03\"\nshot hours-countdown.png");
  // Rewritten after deals, the coin and the funds stay where they began.
  const double coinX = row.row["_imgGold"].x();
  for (int deal = 0; deal < 3; ++deal) row.catchUpFunds(*model);
  EXPECT_EQ(row.row["_imgGold"].x(), coinX);
  // Between ticks a funds write leaves the count-down as the last tick read it.
  timelib::setCurTime(midnight + 10 * hour - 1);
  row.catchUpFunds(*model);
  EXPECT_EQ(row.row["_richTxtTime"].text(), "商品刷新:00:00:03");
  timelib::setCurTime(midnight + 10 * hour);
  // A little over a second lets the row tick once and find the slot at minute 600 reached.
  walk("wait 1100");
  EXPECT_EQ(refreshes, 1);
  EXPECT_TRUE(model->isPopRefresh);
  // The next slot is 12:00, two hours on; the last digit is left off because the wait itself takes
  // time.
  walk("expect text \"商品刷新:01:59:5\"");
  timelib::setCurTime(midnight + 12 * hour);
  walk("wait 1100\nexpect text \"商品刷新:本日刷新结束\"");
  EXPECT_EQ(refreshes, 2);
}

// Two calls must leave one popup, since a second one would still show the text after the closing
// tap. The tap at 100 milliseconds is ignored, and the one 500 milliseconds later closes it.
TEST_F(TradeHours, TheRefreshPopupShowsOnceAndTakesATapOnlyAfterHalfASecond) {
  showPropRefresh(stage(), model);
  showPropRefresh(stage(), model);
  walk("wait 100\nshot hours-refreshed.png\ntap 375 300\nexpect text \"所有城市商品已全部刷新\"");
  EXPECT_TRUE(model->isPopVisible);
  walk("wait 500\ntap 375 300\nexpect no text \"所有城市商品已全部刷新\"");
  EXPECT_FALSE(model->isPopVisible);
}

}  // namespace
}  // namespace navigateTrade
