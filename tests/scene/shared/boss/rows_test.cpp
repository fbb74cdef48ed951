#include "scene/shared/boss/fightModel.hpp"

#include "scene/shared/boss/rankModel.hpp"
#include "scene/shared/boss/shopModel.hpp"

#include <gtest/gtest.h>

namespace boss {
namespace {

TEST(BossRows, RowsKnowPlayersByServerAndTheCharmByItsAward) {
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
