/*
 * Checks when an activity's red dot rises, which cells it stores and whether a cleared dot stays
 * off after a new login. getRedDate works on the dot stored under the given name, and
 * RedPoint(name) reaches the same dot, so what one changes the other sees.
 */
#include "gamelib/player/redPoint.hpp"

#include <string>
#include <tuple>

#include "model/userModel.hpp"
#include "support/gameTest.hpp"

namespace {

class RedPoints : public GameTest {
 protected:
  RedPoint askAt(int64_t now, const std::string& name = "race", bool isActive = true) const {
    return gUI::getRedDate({.sName = name, .isActive = isActive, .tTimeData = run, .curTime = now});
  }

  ActivityTime run{.smallType = 1, .iStart = 100, .aStart = 150, .aEnd = 200, .computeTime = 50};
};

TEST_F(RedPoints, RiseOnceAtTheOpeningAndOnceAfterTheSettlement) {
  // The settlement ends at aEnd + computeTime = 200 + 50 = 250, so the dot rises at 100 and again
  // at 250.
  const std::pair<int64_t, bool> visits[] = {{99, false},  {100, true}, {199, false}, {200, false},
                                             {249, false}, {250, true}, {300, false}};
  for (const auto [now, isRaised] : visits) {
    EXPECT_EQ(askAt(now).isRaised(), isRaised) << now;
    // Without clearing, the dot raised at 100 would still be on at 199.
    RedPoint("race").clear();
  }
  EXPECT_FALSE(askAt(250, "quiet", false).isRaised());

  run = {.iStart = 400, .aEnd = 500};
  // The stored cells keep 100 and 200 from the earlier run; only the last one takes the new time.
  EXPECT_EQ(askAt(410).cells(), Value::list({100, 200, 1, 410}));
}

TEST_F(RedPoints, SomeKindsAndNamesHaveRulesOfTheirOwn) {
  // Type 409 waits for aStart, 150, instead of iStart, 100.
  run.smallType = 409;
  EXPECT_FALSE(askAt(149).isRaised());
  EXPECT_TRUE(askAt(150).isRaised());
  run.smallType = 416;
  EXPECT_EQ(askAt(120, "debate").cells(), Value::fromJson("[100, 200, 1, 120, [], 0]"));

  EXPECT_TRUE(askAt(120, "3000").isRaised());
  EXPECT_TRUE(askAt(120, "5000").isRaised());
  EXPECT_TRUE(askAt(120, "3001").cells().empty());
  RedPoint("3001").set(1, 7);
  EXPECT_EQ(askAt(120, "3001").cells(), Value::list({7}));
}

TEST(RunDotNames, AreTheBasePlusTheSmallTypeForEverySmallType) {
  // 3000 + 2147483647 does not fit into 32 bits, so the sum has to be formed in a wider type.
  const std::tuple<int, int, std::string> names[] = {{3000, 7, "3007"},
                                                     {3000, 2147483647, "2147486647"},
                                                     {9000, -2147483648, "-2147474648"},
                                                     {9000, 0, "9000"}};
  for (const auto& [base, smallType, name] : names)
    EXPECT_EQ(gUI::runDotName(base, smallType), name) << smallType;
}

TEST_F(RedPoints, AClearedDotStaysOffAfterARestartForThatPlayerOnly) {
  walk("login");
  askAt(120).clear();
  walk("login again");
  EXPECT_FALSE(askAt(130).isRaised());
  // Another userID has its own dot, which was never cleared.
  ++userModel::data().userID;
  EXPECT_TRUE(askAt(130).isRaised());
}

}  // namespace
