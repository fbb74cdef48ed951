/*
 * Checks the activity for returning players, from its small rules up to its screen. The first
 * tests call the rules directly. The one on times and tiers writes the start and the VIP level
 * into the user model, maps progress and configuration into a view model and reads times, reward
 * tiers and task order from it. The last two drive the opened screen by script, moving the clock
 * or handing over the answers. Those three log in first and write the start before the model maps
 * it or the screen opens.
 */
#include "model/userModel.hpp"
#include "scene/active/regression/config.hpp"
#include "scene/active/regression/randomBox.hpp"
#include "scene/shared/lightRun/lightRun.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace regression {
namespace {

using RegressionTest = GameTest;

TEST(RegressionRules, TheLightSweepsTwiceSlowsAndBlinksOnItsBox) {
  // Writes the lit boxes one after the other, 0 for none, with a dash behind a slow step of 200
  // ms.
  const auto trace = [](int count, int target) {
    std::string text;
    for (const lightRun::Step& step : lightRun::steps(count, target, 5))
      text += concat(step.lit, step.time == 200ms ? "-" : "");
    return text;
  };
  // Read it as 1232 and 1232 for the two sweeps, 12 to reach the box, and 20202 for the five steps
  // of blinking. The last four moves before the blinking are the slow ones. With a single box
  // there is nothing to sweep, so one slow step leads straight to it.
  EXPECT_EQ(trace(3, 2), "1232123-2-1-2-20202");
  EXPECT_EQ(trace(1, 1), "1-10101");
}

TEST(RegressionRules, AWholeDiscountHasNoDecimal) {
  // A discount is given in tenths of the full price: 80 of 100 is 8, and 170 of 200 is 8.5.
  EXPECT_EQ(discountText(80, 100), "8");
  EXPECT_EQ(discountText(170, 200), "8.5");
}

// A small activity runs from its start through its end's own second and has ended only past it.
TEST_F(RegressionTest, ASpanRunsThroughItsLastSecond) {
  walk("login");
  const int64_t now = timelib::getCurTime();
  struct Case {
    int64_t start, end;
    bool isOpen, isRunning, hasEnded;
  };
  // The last span has the clock within its times but is not open, and the first has yet to start.
  // Neither runs and neither has ended, so one answer cannot be taken as the reverse of the other.
  for (const Case& c : {Case{now + 1, now + 9, true, false, false}, Case{now, now + 9, true, true, false},
                        Case{now - 9, now, true, true, false}, Case{now - 9, now - 1, true, false, true},
                        Case{now - 9, now + 9, false, false, false}}) {
    const Span span{c.start, c.end, c.isOpen};
    EXPECT_EQ(span.isRunning(), c.isRunning) << c.start - now << " " << c.end - now;
    EXPECT_EQ(span.hasEnded(), c.hasEnded) << c.start - now << " " << c.end - now;
  }
}

TEST_F(RegressionTest, TimesTiersAndTasksFollowTheRecord) {
  walk("login");
  const int64_t midnight = timelib::get24Sec() - timelib::day, hour = 3600;
  // Five seconds past midnight, which shows that the days are counted from the midnight before the
  // start and not from the start itself.
  userModel::data().backReward.set(3, Value::list({1, midnight + 5, 30}));
  userModel::data().vipLV = 3;
  RegressionViewModel model;
  model.mapProgress(Value::fromJson(R"({"SignInfo": [2, [[1, 3], [2, 0]], []],
    "TaskInfo": [[3, 1, 2, 9], [4, 1, 1, 5]]})"));
  model.mapConfig(Value::fromJson(R"({"Base": [7, 9, 22, 10, 24],
    "SmallBase": [[1, 0, 0, 3, 22, 1], [2, 1, 10, 5, 22, 1], [3, 0, 10, 9, 22, 1]],
    "SignReward": [[1, [[0, []], [4, []], [6, []]]], [2, [[0, []]]], [3, [[0, []]]]],
    "TaskConfig": [[1, [[3, [[5, []]]], [2, [[5, []]]], [1, [[5, []]]], [4, [[5, []]]], [35, [[2, []]]]]]]})"));

  const Span& tasks = model.config.span(Section::tasks);
  // The second SmallBase row runs from day 1 at 10 to day 5 at 22, with days counted from 0: 24 +
  // 10 = 34 hours and 120 + 22 = 142. The second task day begins at its midnight, hour 48, and not
  // at 10.
  EXPECT_EQ(tasks.aStart, midnight + 34 * hour);
  EXPECT_EQ(tasks.aEnd, midnight + 142 * hour);
  EXPECT_EQ(tasks.startOfDay(2), midnight + 48 * hour);
  // Day 10 at hour 24 is 10 * 24 + 24 = 264 hours, or 11 days.
  EXPECT_EQ(model.config.iEnd, midnight + 11 * timelib::day);

  // Day 1 was claimed at VIP 3 and has further rows for 4 and 6, so something is left, though
  // nothing within reach yet. Day 2 has just the row for 0 and is done.
  EXPECT_EQ(model.tierState(1), TierState::vipRowsLeft);
  EXPECT_EQ(model.tierState(2), TierState::claimed);
  EXPECT_EQ(model.continueAward(1), 0);
  model.storeSignSnapshot();
  EXPECT_FALSE(model.getIconRed());
  // Level 6 reaches both remaining rows, and the answer is 6 rather than 4. The snapshot was
  // stored before the rise, so the newly reachable reward lights the red dot.
  userModel::data().vipLV = 6;
  EXPECT_EQ(model.continueAward(1), 6);
  EXPECT_TRUE(model.getIconRed());

  std::vector<int> order;
  for (const DayTask& task : model.getTaskStat(1)) order.push_back(task.id);
  // The configuration lists 3, 2, 1, 4, 35. Tasks 35 and 4 come to the front and 3 goes to the
  // end, while 1 and 2, which have no progress entry, stand by id.
  EXPECT_EQ(order, (std::vector{35, 4, 1, 2, 3}));
}

// The clock moves on by one, four and then ten days. After the last step the activity is over, and
// a tap on claim or buy has to stop at the screen without sending its request.
TEST_F(RegressionTest, PagesOpenAndCloseWithTheClock) {
  walk("login");
  userModel::data().backReward.set(3, Value::list({1, timelib::getCurTime(), 30}));
  walk(R"(open active.regressionView
    tap "掌权之路"
    expect text "掌权之路剩余开启时间"
    clock +86400
    tap "掌权之路"
    expect tag imgLock
    clock +345600
    wait 1100
    expect no tag imgLock
    clock +864000
    tap "回归登录"
    wait 2000
    tap "领取" 1
    expect not sent 300002
    tap "回归好礼"
    tap "立即购买" 1
    expect text "活动已结束"
    expect not sent 990501)");
}

// Opened with both answers and no model, the screen makes one that maps them and asks nothing again.
TEST_F(RegressionTest, TheScreenOpenedWithItsAnswersAsksNothingAgain) {
  walk("login");
  userModel::data().backReward.set(3, Value::list({1, timelib::getCurTime(), 30}));
  state<gFunc::ModelSource>().make = [](std::string_view) { return std::shared_ptr<ViewModel>(); };
  // The second SmallBase row ends in 0, a span that is not open, which is why that page waits for
  // its official opening instead of counting down.
  std::string opening = R"(open active.regressionView {"enterData": [
      {"SignInfo": [1, [[1, 0]], []], "TaskInfo": []},
      {"Base": [7, 9, 22, 10, 24], "SmallBase": [[1, 0, 0, 7, 22, 1], [2, 0, 0, 5, 22, 0], [3, 0, 0, 9, 22, 1]],
       "SignReward": [[1, [[0, [[1, 4, 0, 5]]], [4, [[1, 4, 0, 9]]]]]]}]})";
  // The script is read line by line, so the breaks of the raw string would cut the opening command
  // apart. The JSON reads the same without them.
  std::erase(opening, '\n');
  walk(concat(opening, R"(
          wait 300
          expect not sent 300001
          expect text "继续领取"
          tap "掌权之路"
          expect text "待官方开启")"));
}

}  // namespace
}  // namespace regression
