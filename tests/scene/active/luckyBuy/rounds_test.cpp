/*
 * Checks the arithmetic and timing of a draw held in rounds: how many prizes a crowd earns, which
 * round is current, what is saved for the red dot and when the screen shows the end. The tests
 * move the clock by hand and read the model again. A model takes its times from the `activeTime`
 * table, so a test with its own table sets it before building the model.
 */
#include "data/serverData.hpp"
#include "data/storageData.hpp"
#include "scene/active/luckyBuy/luckyBuyViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace luckyBuy {
namespace {

using LuckyRounds = GameTest;

TEST_F(LuckyRounds, EachStepOfParticipantsAddsPrizes) {
  const RoundConfig config{.basePrizes = 1, .threshold = 100, .step = 50, .extraPrizes = 2};
  // The second number is the crowd up to which the prize count holds. The threshold of 100 still
  // gives 1; participant 101 opens the first step, 1 + 2 = 3 until 150, and 151 opens the next, 5
  // until 200.
  const std::pair<int64_t, PrizeCount> cases[] = {
      {0, {1, 100}}, {100, {1, 100}}, {101, {3, 150}}, {150, {3, 150}}, {151, {5, 200}}};
  for (const auto& [participants, count] : cases)
    EXPECT_EQ(config.getAwardNum(participants), count) << participants;
}

TEST_F(LuckyRounds, ARoundHoldsItsLastSecondButNotItsFirst) {
  walk("login");
  LuckyBuyViewModel model;
  const int64_t start = model.activeTimeConfig.aStart;
  model.tConfig = {{1, start, start + 10}, {2, start + 10, start + 20}, {3, start + 30, start + 40}};
  // Offset 10 belongs to round 1 although round 2 starts there. In the gap after 20 the finished
  // round 2 stays current, through 30 itself, and before the first or after the last round the
  // nearest one answers.
  const std::pair<int64_t, int> cases[] = {
      {-1, 1}, {0, 1}, {10, 1}, {11, 2}, {30, 2}, {31, 3}, {30 * timelib::day, 3}};
  for (const auto& [offset, round] : cases) {
    timelib::setCurTime(start + offset);
    EXPECT_EQ(model.getCurRound(), round) << offset;
  }
}

// Past `aEnd`, though no round holds the second, the last round is the current one; `aEnd` itself is play.
TEST_F(LuckyRounds, PastTheEndOfPlayTheLastRoundIsCurrent) {
  walk("login");
  const int64_t start = timelib::getCurTime();
  const Value run{
      {"smallType", 418}, {"iStart", start}, {"aStart", start}, {"aEnd", start + 25}, {"iEnd", start + 100}};
  serverData::setTable("activeTime", Value::record().set(9, {{"activeDetail", Value::list({run})}}));
  LuckyBuyViewModel model;
  model.tConfig = {{1, start, start + 10}, {2, start + 10, start + 20}, {3, start + 30, start + 40}};
  // All three offsets lie in the gap between rounds 2 and 3, so only passing `aEnd` at 25 explains
  // the change.
  for (const auto& [offset, round] : {std::pair{24, 2}, std::pair{25, 2}, std::pair{26, 3}}) {
    timelib::setCurTime(start + offset);
    EXPECT_EQ(model.getCurRound(), round) << offset;
  }
}

TEST_F(LuckyRounds, TheDotKeepsComingDrawsAndWaitingPrizes) {
  walk("login");
  LuckyBuyViewModel model;
  const int64_t later = timelib::getCurTime() + 100, wait = model.activeTimeConfig.computeTime;
  model.tConfig = {{1, 0, 10}, {2, 0, 20}, {3, 0, 30}, {4, 0, later}};
  model.roundInfo = Value::fromJson("[[1,0,1,1], [2,0,1,2], [3,0,1,3], [4,0,0,0]]").rows<Round>();
  model.saveRedData();
  // Round 2 is kept for its prize state of 2 and round 4 because its draw is still ahead; rounds 1
  // and 3 are drawn and have nothing waiting. Each entry holds the round's end plus the settlement
  // time, then 1 for a prize or 0 for a draw.
  const Value draws = storageData::tUserPerData()["luckyBuyRed"][2];
  EXPECT_EQ(draws.size(), 2);
  EXPECT_EQ(draws[2], Value::list({20 + wait, 1}));
  EXPECT_EQ(draws[4], Value::list({later + wait, 0}));
}

TEST_F(LuckyRounds, TheStartIsMarkedFromItsFirstSecond) {
  walk("login");
  LuckyBuyViewModel model;
  const int64_t start = model.activeTimeConfig.aStart;
  // Unlike a round, the activity counts its own first second as started.
  for (const auto& [offset, hasStarted] : {std::pair{-1, 0}, std::pair{0, 1}}) {
    timelib::setCurTime(start + offset);
    model.saveRedData();
    EXPECT_EQ(storageData::tUserPerData()["luckyBuyRed"][1], Value::list({start, hasStarted})) << offset;
  }
}

// The entry still holds in the last second, but the screen already shows the end, and a settlement that
// would outlast it does not put it off.
TEST_F(LuckyRounds, TheScreenEndsInTheLastSecond) {
  walk("login");
  struct Case {
    int64_t left, computeTime;
    bool isOver;
  };
  // With 200 seconds of settlement from `aEnd`, settling would last until 150 seconds after now,
  // yet the results match those without any.
  for (const Case& c : {Case{0, 0, true}, Case{1, 0, false}, Case{0, 200, true}, Case{1, 200, false}}) {
    // Read anew for each case, because the waits of the case before have moved time on.
    const int64_t now = timelib::getCurTime();
    const Value run{{"smallType", 418}, {"iStart", now - 100},  {"aStart", now - 100},
                    {"aEnd", now - 50}, {"iEnd", now + c.left}, {"computeTime", c.computeTime}};
    serverData::setTable("activeTime", Value::record().set(9, {{"activeDetail", Value::list({run})}}));
    EXPECT_TRUE(LuckyBuyViewModel().getIsOpen()) << c.left << " " << c.computeTime;
    walk(c.isOver ? "open active.luckyBuyView\nexpect text \"活动已结束\""
                  : "open active.luckyBuyView\nexpect no text \"活动已结束\"\nwait 2100\nexpect text "
                    "\"活动已结束\"");
    walk("open home.homeView");
  }
}

}  // namespace
}  // namespace luckyBuy
