/*
 * Checks the dates behind the awards strip and the pairing of camp award tiers. An early end
 * replaces the planned one only while the planned end lies ahead, and rows that share a rank range
 * are folded into one pair of lists.
 */
#include "scene/active/deadRising/rules/rankRules.hpp"

#include <gtest/gtest.h>

namespace deadRising {
namespace {

TEST(DeadRisingAwards, AnEarlyEndCountsUntilTheRealEnd) {
  ActivityTime time;
  // With 600 as the early end, `aEnd` reads 600 up to 999 and 1000 from then on; `iEnd` stays at
  // 2000.
  time.aStart = 100, time.aEnd = 1000, time.iEnd = 2000;
  EXPECT_EQ(stripTime(time, 600, 700).aEnd, 600) << "knocked out: settles from its early end";
  EXPECT_EQ(stripTime(time, 600, 700).iEnd, 2000);
  EXPECT_EQ(stripTime(time, 600, 999).aEnd, 600) << "play's last second";
  EXPECT_EQ(stripTime(time, 600, 1000).aEnd, 1000) << "from the real end on, the real dates";
}

TEST(DeadRisingAwards, CampTiersPairByRankRangeCodeOneFirst) {
  const Award gold = Award::gold(100), silver{Award::Kind::player, 2, 0, 5}, prop = Award::prop(71);
  // Five rows make three pairs. The list code picks the slot, 1 for the first and 4 for the
  // second, so the swapped rows of ranks 2 to 3 still land the right way round, and ranks 4 to 10
  // keep an empty second list.
  const std::vector<TierRow> rows{{1, 1, 1, {gold}},
                                  {1, 1, 4, {silver}},
                                  // stored the other way about
                                  {2, 3, 4, {silver}},
                                  {2, 3, 1, {prop}},
                                  // a range with one list only
                                  {4, 10, 1, {gold}}};
  const std::vector<TierPair> pairs = tierPairs(rows);
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(pairs[0].lists[0], Awards{gold});
  EXPECT_EQ(pairs[0].lists[1], Awards{silver});
  EXPECT_EQ(pairs[1].first, 2);
  EXPECT_EQ(pairs[1].last, 3);
  EXPECT_EQ(pairs[1].lists[0], Awards{prop}) << "code 1 first, whatever the order stored";
  EXPECT_EQ(pairs[1].lists[1], Awards{silver});
  EXPECT_TRUE(pairs[2].lists[1].empty());
}

}  // namespace
}  // namespace deadRising
