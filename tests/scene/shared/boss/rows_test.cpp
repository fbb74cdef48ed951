/*
 * Checks how rows and counts are read from the server's JSON arrays and objects, and how sums
 * behave at the ends of their integer ranges. No scene is opened: each test feeds literals to a
 * parser or a function and compares the fields.
 */
#include "scene/shared/boss/fightModel.hpp"

#include "scene/shared/boss/fightParts.hpp"
#include "scene/shared/boss/rankModel.hpp"
#include "scene/shared/boss/shopModel.hpp"

#include <gtest/gtest.h>

namespace boss {
namespace {

// The counts of the shops' answer are held, so that a buy raises them by one without overflow.
TEST(BossRows, ShopCountsHoldWithinZeroAndTheTopOfInt32) {
  ShopCounts counts;
  counts.take(Value::fromJson(R"({"buy": [[1, 9223372036854775807], [2, -5], [3, 1e308], [4, 7]],
                                  "exchange": [[5, "2147483648"], [6, -9223372036854775808]]})"));
  EXPECT_EQ(counts.boughtOf(1), 2147483647);
  EXPECT_EQ(counts.boughtOf(2), 0);
  EXPECT_EQ(counts.boughtOf(3), 2147483647);
  EXPECT_EQ(counts.boughtOf(4), 7);
  // A number sent as a string is read too, and one above the top comes down to it.
  EXPECT_EQ(counts.exchangedOf(5), 2147483647);
  EXPECT_EQ(counts.exchangedOf(6), 0);
  // The stored count is wider than the range it was held to, so it can pass 2147483647.
  ++counts.bought[1];
  EXPECT_EQ(counts.boughtOf(1), 2147483648);
}

// A result's score and points with a kill bonus of a damaged answer hold at the ends of the range.
TEST(BossRows, AKillBonusAddsToTheScoreHeldAtTheEnds) {
  // Adding 10 to a score 5 short of the top would overflow, so the sum stops at INT64_MAX.
  Fight fight{.score = INT64_MAX - 5};
  fight.killAward = KillAward{.bonus = 10};
  EXPECT_EQ(resultGains(fight, true).score, INT64_MAX);
  // While the fight sets no points of its own, they come out the same as the score.
  EXPECT_EQ(resultGains(fight, true).points, INT64_MAX);
  fight.points = INT64_MIN;
  fight.killAward->pointsBonus = -1;
  EXPECT_EQ(resultGains(fight, true).points, INT64_MIN);
  EXPECT_EQ(resultGains(fight, false).score, INT64_MAX - 5) << "no kill, no bonus";
}

TEST(BossRows, RowsKnowPlayersByServerAndTheCharmByItsAward) {
  // The server comes first and the user ID last in the array, while PlayerKey takes the user ID
  // first.
  const DamageRow damage = DamageRow::from(Value::fromJson(R"([3, "林黛", 0, "1200", 77])"));
  EXPECT_EQ(damage.key, (PlayerKey{77, 3}));
  EXPECT_EQ(damage.damage, 1200);
  const RankRow person = RankRow::personalFrom(Value::fromJson(R"([4, "沈云舟", 9, 800, 12])"));
  EXPECT_EQ(person.key, (PlayerKey{12, 4}));
  EXPECT_EQ(person.score, 800);
  EXPECT_EQ(RankRow::serverFrom(Value::fromJson("[6, 5000, 2]")).key, (PlayerKey{0, 6}));

  const PackRow charm =
      PackRow::from(Value::fromJson(R"({"buyID": 1, "rewardFormat": [[1, 18, 0, 1]], "gold": 20})"));
  EXPECT_TRUE(charm.isCharm());
  // A pack without limitTimes gets -1, whereas an exchange without it gets 0.
  EXPECT_EQ(charm.limit, -1);
  EXPECT_EQ(charm.price.amount, 20);
  const PackRow prop = PackRow::from(
      Value::fromJson(R"({"buyID": 2, "rewardFormat": [[2, 18, 0, 1]], "gold": 0, "limitTimes": 3})"));
  EXPECT_FALSE(prop.isCharm());
  EXPECT_EQ(prop.limit, 3);
  const ExchangeRow exchange = ExchangeRow::from(
      Value::fromJson(R"({"exchangeID": 4, "rewardFormat": [[2, 71, 0, 1]], "integral": 100})"));
  EXPECT_EQ(exchange.basePrice, 100);
  EXPECT_EQ(exchange.limit, 0);
}

}  // namespace
}  // namespace boss
