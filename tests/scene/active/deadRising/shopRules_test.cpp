/*
 * Checks four rule functions on literal data, with plain TEST cases and no game fixture: packPrice
 * and packLink for the shop, stripTime and tierPairs for the awards. The first two run tables
 * whose failures print the case at fault. The award tests concentrate on boundaries: the second in
 * which an early end gives way to the real one, and rank ranges stored out of order or with one
 * list only.
 */
#include "scene/active/deadRising/shopRules.hpp"

#include <gtest/gtest.h>

#include "scene/active/deadRising/rules/rankRules.hpp"

namespace deadRising {
namespace {

TEST(DeadRisingShop, PackPriceStepsByItsAmount) {
  struct Case {
    int64_t amount, bought, step, price;
  };
  // The price is amount * (1 + bought * step): 100 with 2 bought at step 10 gives 100 * 21 = 2100.
  // A zero or negative step leaves the plain amount, where the formula at step -1 with 3 bought
  // would give -200.
  for (const Case& c : {Case{50, 0, 1, 50},
                        {50, 1, 1, 100},
                        {50, 2, 1, 150},
                        {80, 3, 0, 80},
                        {100, 2, 10, 2100},
                        {100, 1, -1, 100},
                        {100, 3, -1, 100}}) {
    EXPECT_EQ(packPrice(c.amount, c.bought, c.step), c.price) << c.amount << " " << c.bought << " " << c.step;
  }
}

TEST(DeadRisingShop, RowKindsLeadWhereTheyName) {
  using To = PackLink::To;
  struct Case {
    int kind;
    To to;
    const char* caption;
    int tab, style;
  };
  // Kinds 2, 6 and 7 open welfare tabs 1, 2 and 3 and take button style 4; the other rows keep tab
  // 0 and style 3. The last three rows all lead to a notice and differ only in their caption.
  for (const Case& c : {Case{1, To::here, "", 0, 3},
                        {3, To::here, "", 0, 3},
                        {5, To::recharge, "前往充值", 0, 3},
                        {2, To::welfare, "前往购买", 1, 4},
                        {6, To::welfare, "前往购买", 2, 4},
                        {7, To::welfare, "前往购买", 3, 4},
                        {4, To::shop, "前往购买", 0, 3},
                        {6002, To::notice, "前往购买", 0, 3},
                        {3003, To::notice, "前往充值", 0, 3},
                        {1234, To::notice, "前往获得", 0, 3}}) {
    const PackLink link = packLink(c.kind);
    EXPECT_EQ(link.to, c.to) << c.kind;
    EXPECT_EQ(link.caption, c.caption) << c.kind;
    EXPECT_EQ(link.welfareTab, c.tab) << c.kind;
    EXPECT_EQ(link.btnNewType, c.style) << c.kind;
  }
}

TEST(DeadRisingAwards, AnEarlyEndCountsUntilTheRealEnd) {
  ActivityTime time;
  time.aStart = 100, time.aEnd = 1000, time.iEnd = 2000;
  EXPECT_EQ(stripTime(time, 600, 700).aEnd, 600) << "knocked out: settles from its early end";
  EXPECT_EQ(stripTime(time, 600, 700).iEnd, 2000);
  EXPECT_EQ(stripTime(time, 600, 999).aEnd, 600) << "play's last second";
  // The comparison is with the real aEnd of 1000: at 999 the early end 600 still stands, at 1000
  // it is dropped.
  EXPECT_EQ(stripTime(time, 600, 1000).aEnd, 1000) << "from the real end on, the real dates";
}

TEST(DeadRisingAwards, CampTiersPairByRankRangeCodeOneFirst) {
  const Award gold = Award::gold(100), silver{Award::Kind::player, 2, 0, 5}, prop = Award::prop(71);
  // A row holds first rank, last rank, list code and awards. Code 1 fills lists[0] and code 4
  // fills lists[1].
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
