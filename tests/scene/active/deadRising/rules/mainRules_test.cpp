/*
 * Checks the main screen's rules as plain calls, with times in seconds and no screen running. The
 * time cases pass raw times through mainClock, which fills missing values and puts an early end in
 * place of `aEnd`, then hand that clock to a rule with a chosen `now`. The tables hold seconds on
 * both sides of a phase change, so a boundary moved by one fails. The other cases cover the way in
 * and the cut of the server line.
 */
#include "scene/active/deadRising/rules/mainRules.hpp"

#include <gtest/gtest.h>

namespace deadRising {
namespace {

// Only the value stands inside the colour tag, the caption stays outside. The ended line has
// another colour, so its cases spell the markup out.
std::string green(const char* caption, const char* value) {
  return std::string(caption) + "<text color = '6CFF00' isFull = 1>" + value + "</text>";
}

TEST(DeadRisingMain, MissingTimesTakeTheDefaults) {
  ActivityTime bare;
  bare.aEnd = 500;
  const ActivityTime defaults = mainClock(bare, 400);
  EXPECT_EQ(defaults.computeTime, 300);
  EXPECT_EQ(defaults.pStart, 10);
  EXPECT_EQ(defaults.pEnd, 22);
  EXPECT_EQ(defaults.settledAt(), 700) << "the settlement follows the early end, not the end";

  ActivityTime given = ActivityTime::from(Value::fromJson(
      R"({"smallType": 428, "computeTime": 60, "pStart": 0, "pEnd": 20, "aStart": 1, "aEnd": 2, "iEnd": 3})"));
  const ActivityTime read = mainClock(given, 2);
  EXPECT_EQ(read.computeTime, 60);
  EXPECT_EQ(read.pStart, 0) << "hour 0 is a value, not a missing one";
  EXPECT_EQ(read.pEnd, 20);
}

TEST(DeadRisingMain, TheCountdownLineFollowsThePhases) {
  // The early end 5000 replaces 6000 and the default 300 seconds of settling follow it. The line
  // counts to `aStart`, then to 5000, shows settling until 5300 and then counts to `iEnd`. So 1000
  // reads 4000 seconds, 01:06:40, and 5300 reads 3700 seconds, 01:01:40. At 9000 itself there is
  // no line.
  const ActivityTime clock = mainClock({.iStart = 500, .aStart = 1000, .aEnd = 6000, .iEnd = 9000}, 5000);
  const struct {
    int64_t now;
    std::optional<std::string> line;
  } cases[] = {
      {499, green("活动倒计时：", "00:08:21")},
      {500, green("活动倒计时：", "00:08:20")},
      {999, green("活动倒计时：", "00:00:01")},
      {1000, green("活动倒计时：", "01:06:40")},
      {4999, green("活动倒计时：", "00:00:01")},
      {5000, green("活动倒计时：", "结算中")},
      {5299, green("活动倒计时：", "结算中")},
      {5300, green("领奖倒计时：", "01:01:40")},
      {8999, green("领奖倒计时：", "00:00:01")},
      {9000, std::nullopt},
      {9001, "活动倒计时：<text color = 'DF320A' isFull = 1>活动已结束</text>"},
  };
  for (const auto& [now, line] : cases) EXPECT_EQ(countdownLine(clock, now), line) << now;

  // A settlement that outlasts the claiming: past `iEnd` the siege is over all the same.
  const ActivityTime late =
      mainClock(ActivityTime::from(
                    Value::fromJson(R"({"aStart": 1000, "aEnd": 6000, "computeTime": 5000, "iEnd": 9000})")),
                6000);
  // Settling would run to 6000 + 5000 = 11000, but `iEnd` cuts it short. That bound is inclusive:
  // 9000 still settles, 9001 is over.
  EXPECT_EQ(countdownLine(late, 9000), green("活动倒计时：", "结算中"));
  EXPECT_FALSE(isPastClaiming(late, 9000));
  EXPECT_EQ(countdownLine(late, 9001), "活动倒计时：<text color = 'DF320A' isFull = 1>活动已结束</text>");
  EXPECT_TRUE(isPastClaiming(late, 9001));
}

TEST(DeadRisingMain, TheWayInDependsOnTheHoursAndTheVoucher) {
  using boss::Window;
  // The order of the checks matters: an activity that is over says so to everyone, then a missing
  // voucher hides the hours, and only a player is told whether the day has yet to start or has
  // ended.
  const struct {
    Window window;
    bool isPlayer;
    bool showsEnter;
    const char* tip;
  } cases[] = {
      {Window::open, true, true, ""},
      {Window::open, false, false, "大人暂无资格参赛"},
      {Window::over, true, false, "活动已结束"},
      {Window::over, false, false, "活动已结束"},
      {Window::beforeHours, false, false, "大人暂无资格参赛"},
      {Window::afterHours, false, false, "大人暂无资格参赛"},
      {Window::afterHours, true, false, "今日活动已结束"},
      {Window::beforeHours, true, false, "活动尚未开始"},
  };
  for (const auto& [window, isPlayer, showsEnter, tip] : cases) {
    const EntryState entry = entryState(window, isPlayer);
    EXPECT_EQ(entry.showsEnter, showsEnter) << tip;
    EXPECT_EQ(entry.tip, tip);
  }
}

TEST(DeadRisingMain, TheRankDotWaitsForTheSettlement) {
  // The settlement ends at 1000 + 300 = 1300, so 1299 is the last second without a dot.
  const ActivityTime clock = mainClock({.aEnd = 6000, .iEnd = 9000}, 1000);
  const auto campOnly = [](int rankType) { return rankType == 2; };
  const auto none = [](int) { return false; };
  EXPECT_FALSE(showsRankDot(clock, 1299, true, false, campOnly));
  EXPECT_TRUE(showsRankDot(clock, 1300, true, false, campOnly));
  EXPECT_FALSE(showsRankDot(clock, 1300, false, false, campOnly)) << "alliance camps need the voucher";
  EXPECT_TRUE(showsRankDot(clock, 1300, false, true, campOnly)) << "a server's award is every member's";
  EXPECT_FALSE(showsRankDot(clock, 1300, true, true, none));
  // A settlement that outlasts the end of claiming still holds the dot to its own end.
  const ActivityTime late = mainClock({.aEnd = 6000, .iEnd = 1100}, 1000);
  for (const auto& [now, isShown] :
       {std::pair{1099, false}, {1100, false}, {1101, false}, {1299, false}, {1300, true}, {1301, true}})
    EXPECT_EQ(showsRankDot(late, now, true, false, campOnly), isShown) << now;
}

TEST(DeadRisingMain, FourServersShowWholeAndAFifthCutsTheLine) {
  // Four is the most shown; a fifth adds only the dots and sets the flag.
  const JoinedServers four = joinedServers({"1区", "2区", "3区", "4区"});
  EXPECT_EQ(four.shown, "1区、2区、3区、4区");
  EXPECT_FALSE(four.isCut);
  const JoinedServers five = joinedServers({"1区", "2区", "3区", "4区", "5区"});
  EXPECT_EQ(five.shown, "1区、2区、3区、4区...");
  EXPECT_TRUE(five.isCut);
}

}  // namespace
}  // namespace deadRising
