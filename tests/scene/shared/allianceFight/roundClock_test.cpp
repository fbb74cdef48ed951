/*
 * Checks the two time rules of a round without any screen: which countdown a moment falls into,
 * and which earlier round has to end before a knockout round is revealed. The first test derives
 * the lock and result times from a start and two spans, then reads the clock on both sides of each
 * boundary. The second asks a small schedule for its reveal texts.
 */
#include <gtest/gtest.h>

#include "scene/shared/allianceFight/roundClock.hpp"

namespace allianceFight {
namespace {

TEST(RoundClock, CountsToTheStartFromTheLockThenToTheResult) {
  using Phase = ClockReading::Phase;
  // The result lies 300 after the start, at 1300, and the lock 600 before it, at 400.
  const RoundTimes times = RoundTimes::of(1000, 300, 600);
  EXPECT_EQ(times.lock, 400);
  EXPECT_EQ(times.result, 1300);
  // Spans from a damaged answer hold at the ends of time.
  constexpr int64_t most = std::numeric_limits<int64_t>::max();
  const RoundTimes damaged = RoundTimes::of(1000, most, most);
  EXPECT_EQ(damaged.result, most);
  EXPECT_EQ(damaged.lock, 1000 - most);
  // Subtracting the smallest value from 1000 would overflow, so the lock stays at the largest
  // value instead of wrapping round.
  EXPECT_EQ(RoundTimes::of(1000, 300, std::numeric_limits<int64_t>::min()).lock, most);
  struct Case {
    int64_t now;
    Phase phase;
    int64_t seconds;
    const char* label;
  };
  // Each boundary belongs to the phase it opens: 400 is already locked with 1000 - 400 = 600
  // seconds left, and 1000 is already running with 1300 - 1000 = 300 left. Before the lock and
  // from the result on, there is neither a count nor a label.
  const Case cases[] = {{399, Phase::early, 0, ""},
                        {400, Phase::locked, 600, "开战倒计时："},
                        {999, Phase::locked, 1, "开战倒计时："},
                        {1000, Phase::running, 300, "结算倒计时："},
                        {1299, Phase::running, 1, "结算倒计时："},
                        {1300, Phase::resulted, 0, ""}};
  for (const Case& each : cases) {
    const ClockReading reading = readClock(times, each.now);
    EXPECT_EQ(reading.phase, each.phase) << each.now;
    EXPECT_EQ(reading.seconds, each.seconds) << each.now;
    EXPECT_EQ(reading.label(), each.label) << each.now;
  }
}

TEST(RoundClock, AKnockoutRoundAwaitsTheRoundBeforeIt) {
  // The second row has no warID and only fills the pause, so it is no round and the search for an
  // earlier round must pass over it. For the three knockout rows the index and the warID are the
  // same number.
  const std::vector<RoundRow> schedule{
      {.warID = 1, .label = "第一场 01月02日 20:00", .kind = RoundKind::promotion, .position = 1},
      {.label = "01月02日 20:00 - 01月03日 19:50"},
      {.warID = 2, .label = "八强赛 01月03日 20:00", .kind = RoundKind::knockout, .depth = 0, .position = 2},
      {.warID = 3, .label = "四强赛 01月03日 21:00", .kind = RoundKind::knockout, .depth = 1, .position = 3},
      {.warID = 4, .label = "决赛 01月03日 22:00", .kind = RoundKind::knockout, .depth = 2, .position = 4}};
  EXPECT_EQ(revealText(schedule, 2), "晋级赛后揭晓");
  EXPECT_EQ(revealText(schedule, 3), "八强赛后揭晓");
  EXPECT_EQ(revealText(schedule, 4), "四强赛后揭晓");
  EXPECT_EQ(schedule[4].name(), "决赛");
  EXPECT_FALSE(schedule[1].isRound());
}

}  // namespace
}  // namespace allianceFight
