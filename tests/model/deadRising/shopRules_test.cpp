/*
 * Checks two shop rules, the price of a pack after earlier purchases and the place a row's button
 * leads to. Both are plain functions run over tables of cases, with no state between calls.
 */
#include "model/deadRising/shopRules.hpp"

#include <gtest/gtest.h>

#include "scene/active/deadRising/rules/rankRules.hpp"

namespace deadRising {
namespace {

TEST(DeadRisingShop, PackPriceStepsByItsAmount) {
  struct Case {
    int64_t amount, bought, step, price;
  };
  // The price is amount × (1 + bought × step), as in 100 × (1 + 2 × 10) = 2100. A step of -1 would
  // bring the factor to 0 or -2; it is held at 1, so the price does not fall below the amount.
  for (const Case& c : {Case{50, 0, 1, 50},
                        {50, 1, 1, 100},
                        {50, 2, 1, 150},
                        {80, 3, 0, 80},
                        {100, 2, 10, 2100},
                        {100, 1, -1, 100},
                        {100, 3, -1, 100},
                        // Counts from a damaged answer: the factor and the price hold at the top.
                        {50, INT64_MAX, 2, INT64_MAX},
                        {50, INT64_MIN, 2, 50},
                        {INT64_MAX, 1, 1, INT64_MAX}}) {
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
  // Kinds 2, 6 and 7 open welfare tabs 1 to 3 with their own button style; the other rows keep tab
  // 0 and style 3. The three notice rows differ in caption alone.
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
    EXPECT_EQ(int(link.button), c.style) << c.kind;
  }
}

}  // namespace
}  // namespace deadRising
