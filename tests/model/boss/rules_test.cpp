/*
 * Checks the boss rules as functions of plain values: the clock window, award claims, servant
 * turns, the poll pace, prices, charged power and hit point texts. Inputs are small literals and
 * results are exact, so edge seconds and rounding directions are pinned by numbers. Beside
 * ordinary values stand damaged ones, such as counts at the ends of int64_t, which must be held in
 * range instead of overflowing. PollPace carries state from call to call, so the order of its
 * checks matters.
 */
#include "model/boss/rules.hpp"

#include <gtest/gtest.h>

namespace boss {
namespace {

// Both edges are inclusive: with the hours 10 to 22, 10:00:00 and 22:00:00 are open and one second
// outside is not. While open, the seconds run to midnight and not to closing, so 22:00:00 still
// gives 2 * 3600. Before the hours they run to the opening; after them, or once over, they are 0.
TEST(BossRules, TheDayWindowOpensAndClosesOnItsEdgesAndEndsAfterTheSettlement) {
  constexpr int64_t midnight = 1'000'000 * 86400LL, opens = midnight - 14 * 3600,
                    closes = midnight - 2 * 3600;
  struct Case {
    // overAfter is the last second that still counts: at opens + 60 the window is open, at opens +
    // 61 it is over, whatever the hours say.
    int64_t now, overAfter;
    int pStart, pEnd;
    Window status;
    int64_t seconds;
  };
  // A limit one day past midnight keeps the over state out of the rows that test the hours.
  const int64_t later = midnight + 86400;
  const Case cases[] = {
      {opens, later, 10, 22, Window::open, 14 * 3600},
      {closes, later, 10, 22, Window::open, 2 * 3600},
      {opens - 1, later, 10, 22, Window::beforeHours, 1},
      {closes + 1, later, 10, 22, Window::afterHours, 0},
      {opens + 60, opens + 60, 10, 22, Window::open, 14 * 3600 - 60},
      {opens + 61, opens + 60, 10, 22, Window::over, 0},
      {opens - 1, opens - 2, 10, 22, Window::over, 0},  // over before the hours too
      {midnight - 86400, later, 0, 24, Window::open, 86400},
      {midnight - 1, later, 0, 24, Window::open, 1},
      // Hours at the ends of int are widened before they are counted.
      {midnight - 1, later, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), Window::open,
       1},
  };
  for (const Case& c : cases) {
    const WindowStatus status = windowStatus(c.now, midnight, c.overAfter, c.pStart, c.pEnd);
    EXPECT_EQ(status.status, c.status) << c.now - midnight;
    EXPECT_EQ(status.seconds, c.seconds) << c.now - midnight;
  }
}

TEST(BossRules, AnAwardWaitsForANumericRankWithinTheLastTier) {
  const AwardTiers tiers{{.min = 1, .max = 3}, {.min = 4, .max = 10}};
  // Rank 10 closes the last tier, so 10 may claim and 11 may not. A true first argument refuses
  // even rank 1.
  EXPECT_TRUE(isClaimable(false, Rank(10), tiers));
  EXPECT_FALSE(isClaimable(false, Rank(11), tiers));
  EXPECT_FALSE(isClaimable(true, Rank(1), tiers));
  EXPECT_FALSE(isClaimable(false, Rank::from(""), tiers));
  EXPECT_FALSE(isClaimable(false, Rank::outside(), tiers));
  EXPECT_TRUE(isClaimable(false, Rank::from("7"), tiers)) << "a numeric text is a rank";
}

TEST(BossRules, ServantsGoFreeThenRestorableThenUsedUpEachByPower) {
  // A row holds the servant, the fights and whether the turn is spent. Spent after 1 fight is
  // restorable, spent after 2 is used up, and a servant without a row, such as 7, is free. Row 9
  // matches no servant below and must add no turn.
  const std::vector<ServantDay> days{{1, 1, false}, {2, 2, true}, {3, 1, true}, {4, 1, true}, {9, 2, true}};
  EXPECT_EQ(stateOf(days, 1), ServantState::free);
  EXPECT_EQ(stateOf(days, 2), ServantState::usedUp);
  EXPECT_EQ(stateOf(days, 3), ServantState::restorable);
  EXPECT_EQ(stateOf(days, 7), ServantState::free);
  EXPECT_EQ(ServantDay::from(Value::fromJson("[5, 2, 1]")).spent, true);
  EXPECT_EQ(ServantDay::from(Value::fromJson("[5, 2147483647, 1]")).fights, 1'000'000)
      << "one more cannot overflow";

  const std::vector<ServantPower> servants{{1, 500}, {2, 900}, {3, 100}, {4, 800}, {5, 700}, {6, 50}};
  using enum ServantState;
  // State ranks before power: servant 2 has the most power, 900, but is used up and comes last
  // both times. With false the strongest leads within a state (700, 500, 50); with true the
  // weakest does, while the order of the states stays.
  EXPECT_EQ(servantOrder(servants, days, false),
            (std::vector<ServantTurn>{
                {5, free}, {1, free}, {6, free}, {4, restorable}, {3, restorable}, {2, usedUp}}));
  EXPECT_EQ(servantOrder(servants, days, true),
            (std::vector<ServantTurn>{
                {6, free}, {1, free}, {5, free}, {3, restorable}, {4, restorable}, {2, usedUp}}));
  EXPECT_TRUE(servantOrder({}, days, false).empty());
}

TEST(BossRules, ThePollSlowsBySecondsWhileTheHPStandsStill) {
  // A row holds its lower bound, upper bound and seconds. The upper bound is inclusive, so 10
  // belongs to the first row and 10.01 to the second; 0 belongs to none and gets the fallback of
  // 5.
  const std::vector<RefreshRow> rows{{0, 10, 2}, {10, 50, 3}, {50, 100, 5}, {40, 60, 15}};
  EXPECT_EQ(pollSeconds(rows, 10), 2);  // a row's lower bound is the previous row's
  EXPECT_EQ(pollSeconds(rows, 10.01), 3);
  EXPECT_EQ(pollSeconds(rows, 55), 15);  // the later row wins
  EXPECT_EQ(pollSeconds(rows, 0), 5);
  EXPECT_EQ(pollSeconds({}, 30), 5);

  PollPace pace;
  std::vector<int64_t> delays;
  // While the first argument stays the same, each call adds 1000 ms to the 5 s base, up to a
  // ceiling of 10000 ms.
  for (int i = 0; i < 8; ++i) delays.push_back(pace.next(700, 5).count());
  EXPECT_EQ(delays, (std::vector<int64_t>{5000, 6000, 7000, 8000, 9000, 10000, 10000, 10000}));
  // A changed value, 650 after 700, starts again from the base given with it, here 2 s.
  EXPECT_EQ(pace.next(650, 2).count(), 2000);
  EXPECT_EQ(pace.next(650, 2).count(), 3000);

  // A base above the 10 s ceiling is neither cut nor raised: 15 s stays 15 s on the second call.
  PollPace slow;
  EXPECT_EQ(slow.next(700, 15).count(), 15000);
  EXPECT_EQ(slow.next(700, 15).count(), 15000);
  // A damaged pace is held to a day, and one below nothing polls at once.
  EXPECT_EQ(slow.next(600, 1e300).count(), 86'400'000);
  EXPECT_EQ(slow.next(500, -1e300).count(), 0);
}

TEST(BossRules, PricesGrowWithWhatWasBoughtAndChargesRaisePower) {
  std::vector<int64_t> costs;
  // The price is 100 × 1.05^k rounded up, so 110.25 gives 111. It is worked out from the base each
  // time: stepping on from the rounded 111 would give 117 instead of 116.
  for (int k = 0; k <= 5; ++k) costs.push_back(exchangePrice(100, k));
  EXPECT_EQ(costs, (std::vector<int64_t>{100, 105, 111, 116, 122, 128}));
  EXPECT_EQ(exchangePrice(1000, 2), 1103);
  EXPECT_EQ(exchangePrice(1000, 3), 1158);
  EXPECT_EQ(charmPrice(20, 0), 20);
  // The charm price grows linearly, 20 × (2 + 1), where the exchange price compounds.
  EXPECT_EQ(charmPrice(20, 2), 60);
  EXPECT_EQ(chargedPower(1'000'000, 15), 1'150'000);
  EXPECT_EQ(chargedPower(999, 15), 1148);  // 1148.85 rounds down
  // Counts and charms from a damaged answer hold the results at the ends of the range.
  constexpr int64_t most = std::numeric_limits<int64_t>::max();
  // most - 1023 is 2^63 - 1024, the largest double below 2^63. A result held as a double stops
  // there, while charmPrice reaches most itself.
  EXPECT_EQ(exchangePrice(100, 1'000'000), most - 1023);
  EXPECT_EQ(charmPrice(20, most), most);
  EXPECT_EQ(chargedPower(1e15, 1e300), most - 1023);
  EXPECT_EQ(chargedPower(1e15, -1e300), -most - 1 + 1024);
}

TEST(BossRules, HPReadsAsAPercentOrInUnits) {
  // Percentages round up at the second decimal: 0.0003% reads 0.01%, so a boss with hit points
  // left does not read as 0%.
  EXPECT_EQ(hpPercentText(3, 1'000'000), "0.01%");
  EXPECT_EQ(hpPercentText(123'456, 1'000'000), "12.35%");
  EXPECT_EQ(hpPercentText(1'000'000, 1'000'000), "100%");
  EXPECT_EQ(hpPercentText(0, 1'000'000), "0%");
  // The unit is 10^8 and the number is cut after three decimals: 1.23456789 gives 1.234, not
  // 1.235.
  EXPECT_EQ(hpUnitsText(123'456'789), "1.234亿");
}

}  // namespace
}  // namespace boss

namespace boss {
namespace {

TEST(BossRules, ABandedPriceStepsWithinABandAndFromTheFirstOfEachLaterOne) {
  // A band holds its first and last exchange number and its step in percent. After n exchanges the
  // price is that of exchange n + 1, so 9 still falls in the band 1 to 10 and 10 enters the next.
  const std::vector<PriceBand> sample{{1, 10, 10}, {11, 20, 20}, {21, 30, 20}, {31, 50, 30}, {51, 999, 30}};
  const std::vector<PriceBand> two{{1, 10, 10}, {11, 20, 20}};
  struct Case {
    int64_t base, exchanged, price;
    const std::vector<PriceBand>* bands;
  };
  // Nine steps of 10% give 400 × 1.1^9 = 943.18; 20% more gives 1131.81, and again 1358.18. Only
  // the final value is rounded down: stepping on from the rounded 1131 would give 1357.
  for (const Case& c : {Case{400, 0, 400, &sample},
                        {400, 1, 440, &sample},
                        {400, 9, 943, &sample},
                        {400, 10, 1131, &sample},
                        {400, 11, 1358, &sample},
                        {100, 0, 100, &two},
                        {100, 1, 110, &two},
                        {100, 9, 235, &two},
                        {100, 10, 282, &two}}) {
    EXPECT_EQ(bandedPrice(c.base, c.exchanged, *c.bands), c.price) << c.base << " " << c.exchanged;
  }
  // Beyond the last band its step goes on: 100 × 1.1^9 × 1.2^10 × 1.2^2.
  EXPECT_EQ(bandedPrice(100, 21, two), 2102);
  EXPECT_EQ(bandedPrice(100, 0, {{3, 5, 50}}), 100) << "before the first band";
  EXPECT_EQ(bandedPrice(100, 5, {}), 100);
  EXPECT_EQ(bandedPrice(100, INT64_MAX, {}), 100) << "a damaged count: the next exchange holds at the top";
  // The bounds of damaged bands hold as counts, and so does the count of exchanges.
  const auto bands =
      Value::fromJson("[[-9223372036854775808, 2, 10], [3, 9223372036854775807, 20]]").rows<PriceBand>();
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_EQ(bands[0].first, 0);
  EXPECT_EQ(bands[1].last, 2147483647);
  // The first band now starts at 0, so exchange 2 lies two steps past its start: 100 × 1.1^2 =
  // 121.
  EXPECT_EQ(bandedPrice(100, 1, bands), 121);
  EXPECT_GT(bandedPrice(100, std::numeric_limits<int64_t>::max(), bands), 0);
}

TEST(BossRules, ShutEdgesLeaveTheWindowsFirstOrLastSecondOutside) {
  constexpr int64_t midnight = 1'000'000 * 86400LL, opens = midnight - 14 * 3600,
                    closes = midnight - 2 * 3600;
  // The edge seconds that are open by default now change sides: 10:00:00 is still before the hours
  // and 22:00:00 already after them. Their inner neighbours stay open.
  const ShutEdges both{.start = true, .end = true};
  for (const auto& [now, status] : {std::pair{opens, Window::beforeHours},
                                    {opens + 1, Window::open},
                                    {closes - 1, Window::open},
                                    {closes, Window::afterHours}}) {
    EXPECT_EQ(windowStatus(now, midnight, midnight, 10, 22, both).status, status) << now - opens;
  }
}

}  // namespace
}  // namespace boss
