/*
 * Checks the trade game's arithmetic without driving a screen: where a ship stands on the ring of
 * city lines, when goods refresh, how price changes round and sort, and how many units a deal may
 * take. Small helpers build the inputs and reduce row lists to ids or minutes, so that a whole
 * order is compared at once. The expectations lean on edges, such as a value exactly on a limit, a
 * missing price or a damaged 64-bit number, where the rules must hold a bound instead of
 * overflowing.
 */
#include <set>

#include "gamelib/awards/multiUse.hpp"
#include "scene/active/navigateTrade/model/deals.hpp"
#include "scene/active/navigateTrade/model/prices.hpp"
#include "scene/active/navigateTrade/model/routes.hpp"
#include "scene/active/navigateTrade/model/tradeConfig.hpp"
#include "scene/active/navigateTrade/rules/schedule.hpp"
#include "support/gameTest.hpp"

namespace navigateTrade {
namespace {

// 9 and 1 lead the ring; 7 closes it.
Voyage voyage(int from, int to, int64_t secondsLeft, std::map<int, int> dashes = {}) {
  // The clock stands at 1000 and the whole voyage lasts 600 seconds, so 300 left is half way, 600
  // is the departure and 0 or less the arrival. A city missing from dashes gets 6.
  return {.preCity = from,
          .nextCity = to,
          .arriveTime = 1000 + secondsLeft,
          .now = 1000,
          .fullSeconds = 600,
          .dashes = [dashes](int city) { return dashes.contains(city) ? dashes.at(city) : 6; }};
}

TEST(TradeRoutes, AShipStandsOnTheDashThatItsProgressReaches) {
  const RouteProgress half = getPercentage(voyage(9, 3, 300, {{9, 9}, {1, 7}}));
  EXPECT_EQ(half.heading, Heading::along);
  EXPECT_EQ(half.route, (std::vector<int>{9, 1}));
  EXPECT_EQ(half.lineCity, 9);
  EXPECT_EQ(half.dash, 8);
  EXPECT_EQ(half.headingDash, 1);
  EXPECT_EQ(half.cityAhead, 1);
  EXPECT_EQ(half.cityBehind, 7);

  const RouteProgress leaving = getPercentage(voyage(9, 3, 600, {{9, 9}, {1, 7}}));
  EXPECT_EQ(std::pair(leaving.lineCity, leaving.dash), std::pair(9, 1));
  const RouteProgress unbegun = getPercentage(voyage(9, 3, 1'000'000'000'000, {{9, 9}, {1, 7}}));
  EXPECT_EQ(std::pair(unbegun.lineCity, unbegun.dash), std::pair(9, 1))
      << "an arrival beyond the whole voyage";
  const RouteProgress arrived = getPercentage(voyage(9, 3, -50, {{9, 9}, {1, 7}}));
  EXPECT_EQ(std::pair(arrived.lineCity, arrived.dash), std::pair(1, 7)) << "the last dash of the last line";
  Voyage damaged = voyage(9, 3, 0, {{9, 9}, {1, 7}});
  // Taking now, 1000, from the smallest 64-bit value would overflow, so a plain difference cannot
  // settle this arrival.
  damaged.arriveTime = std::numeric_limits<int64_t>::min();
  const RouteProgress past = getPercentage(damaged);
  EXPECT_EQ(std::pair(past.lineCity, past.dash), std::pair(1, 7)) << "an arrival at the start of time";
}

TEST(TradeRoutes, AShipAgainstTheRingWalksItsLinesFromTheirEnd) {
  const std::map<int, int> dashes{{1, 5}, {9, 4}};
  const RouteProgress leaving = getPercentage(voyage(3, 9, 600, dashes));
  EXPECT_EQ(leaving.heading, Heading::against);
  EXPECT_EQ(leaving.route, (std::vector<int>{1, 9}));
  EXPECT_EQ(std::pair(leaving.lineCity, leaving.dash), std::pair(1, 4)) << "the second-last dash";
  EXPECT_EQ(leaving.headingDash, 3);
  EXPECT_EQ(leaving.cityAhead, 9);
  EXPECT_EQ(leaving.cityBehind, 3);
  const RouteProgress arrived = getPercentage(voyage(3, 9, 0, dashes));
  EXPECT_EQ(std::pair(arrived.lineCity, arrived.dash), std::pair(9, 1));
}

TEST(TradeRoutes, TheRingClosesBetweenItsLastAndFirstCity) {
  const RouteProgress over = getPercentage(voyage(7, 9, 300));
  EXPECT_EQ(over.heading, Heading::along);
  EXPECT_EQ(over.route, (std::vector<int>{7}));
  const RouteProgress back = getPercentage(voyage(9, 7, 300));
  EXPECT_EQ(back.heading, Heading::against);
  EXPECT_EQ(back.route, (std::vector<int>{7}));
}

std::vector<MapShipRow> ships(int count, int64_t firstUser) {
  std::vector<MapShipRow> made;
  for (int ship = 0; ship < count; ++ship) made.push_back({.owner = {3, firstUser + ship}});
  return made;
}

// 35 distinct values from 1 to 35 mean that no slot is left out or given twice. Ships 36 to 40
// find the ring full and share slot 1.
TEST(TradeRoutes, ShipsTakeDistinctSlotsUntilTheRingIsFull) {
  const std::vector<int> slots = drawShipSlots(ships(40, 100));
  const std::set<int> first(slots.begin(), slots.begin() + cityCount);
  EXPECT_EQ(first.size(), 35u);
  EXPECT_EQ(*first.begin(), 1);
  EXPECT_EQ(*first.rbegin(), 35);
  EXPECT_EQ(std::vector<int>(slots.begin() + cityCount, slots.end()), std::vector<int>(5, 1));
  EXPECT_EQ(drawShipSlots(ships(40, 100)), slots) << "the same list draws the same slots";
  EXPECT_NE(drawShipSlots(ships(40, 200)), slots) << "another first ship, other slots";
}

// The third ship's id is exactly INT64_MAX, so the ids themselves are valid but adding anything to
// them would overflow.
TEST(TradeRoutes, AnyIdsOfTheFirstShipDrawSlots) {
  std::vector<MapShipRow> fleet = ships(3, INT64_MAX - 2);
  fleet.front().owner.areaType = INT64_MAX;
  const std::vector<int> slots = drawShipSlots(fleet);
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(std::set<int>(slots.begin(), slots.end()).size(), 3u);
}

// Screen y grows downwards while degrees grow counter-clockwise, so (10, -10) is up and right, at
// 45. Due west must give 180, not the -180 that atan2 returns for a negative zero.
TEST(TradeRoutes, AHeadingNamesItsQuadrant) {
  struct Case {
    Point to;
    double degrees;
    int quadrant;
  };
  for (const Case& heading : {Case{{-10, 0}, 180, 1}, Case{{10, 0}, 0, 2}, Case{{0, 10}, -90, 3},
                              Case{{-10, -10}, 135, 1}, Case{{10, -10}, 45, 2}, Case{{-10, 10}, -135, 4}}) {
    const ShipAngle angle = getShipAngle({0, 0}, heading.to);
    EXPECT_DOUBLE_EQ(angle.degrees, heading.degrees);
    EXPECT_EQ(angle.quadrant, heading.quadrant) << heading.degrees;
  }
}

std::vector<int64_t> minutes(const std::vector<RefreshSlot>& slots) {
  std::vector<int64_t> shown;
  for (const RefreshSlot& slot : slots) shown.push_back(slot.minute);
  return shown;
}

// Slots are minutes of the day: 600 is 10:00, and steps of 180 follow. The step after 1140 is
// 1320, the closing at 22:00 itself, which gets no slot.
TEST(TradeHours, GoodsRefreshEveryPeriodFromTheOpening) {
  EXPECT_EQ(minutes(refreshSlots(10, 22, 180)), (std::vector<int64_t>{600, 780, 960, 1140}));
  EXPECT_EQ(minutes(refreshSlots(22, 10, 180)), (std::vector<int64_t>{1320}));
  // Stepping by 0 or -30 would never reach the closing, and adding INT64_MAX would overflow; the
  // opening slot alone remains.
  for (const int64_t period : std::initializer_list<int64_t>{0, -30, INT64_MAX})
    EXPECT_EQ(minutes(refreshSlots(10, 22, period)), (std::vector<int64_t>{600}));
}

// Minute 1000 lies past the slots at 600, 780 and 960, so these raise one popup together and 1140
// is next. The marks stay in the caller's vector, which keeps the second call quiet although it
// returns the same next.
TEST(TradeHours, PassedRefreshesRaiseThePopupOnce) {
  std::vector<RefreshSlot> slots = refreshSlots(10, 22, 180);
  const int64_t day = 86400 * 9, now = day + 1000 * 60;
  const ActivityTime running{.aEnd = now + 86400};
  const RefreshCheck first = checkRefresh(slots, now, day, running);
  EXPECT_TRUE(first.isRaised);
  EXPECT_EQ(first.next, day + 1140 * 60);
  EXPECT_TRUE(slots[0].isShown && slots[1].isShown && slots[2].isShown && !slots[3].isShown);
  const RefreshCheck again = checkRefresh(slots, now, day, running);
  EXPECT_FALSE(again.isRaised);
  EXPECT_EQ(again.next, first.next);
  EXPECT_EQ(checkRefresh(slots, day + 1200 * 60, day, running).next, 0) << "the day's last has passed";
  // The next refresh is still named although minute 1140 falls after this end; what counts is that
  // now is before aEnd.
  EXPECT_EQ(checkRefresh(slots, now, day, {.aEnd = now + 1}).next, first.next) << "play's last second";
  EXPECT_EQ(checkRefresh(slots, now, day, {.aEnd = now}).next, 0) << "play is over";
}

// Minutes are held between 0 and 1440 on reading, since a larger one would overflow when turned
// into seconds. 1440 gives day + 86400, the following midnight.
TEST(TradeHours, AStoredSlotOutsideTheDayHoldsAtItsEnd) {
  const Value stored = Value::fromJson(R"([[9223372036854775807, 0], [-9223372036854775807, 1]])");
  std::vector<RefreshSlot> slots = stored.rows<RefreshSlot>();
  EXPECT_EQ(minutes(slots), (std::vector<int64_t>{1440, 0}));
  const int64_t day = 86400 * 9;
  EXPECT_EQ(checkRefresh(slots, day + 60, day, {.aEnd = day + 86400}).next, day + 86400);
}

TEST(TradePrices, PercentagesRoundHalvesUpwards) {
  struct Case {
    double fraction;
    const char* text;
    double value;
  };
  for (const Case& shown :
       {Case{0.12345, "+12.35%", 12.35}, Case{-0.05, "-5.00%", -5}, Case{0, "+0.00%", 0},
        Case{-0.00004, "+0.00%", 0}, Case{-0.00125, "-0.12%", -0.12}, Case{2, "+200.00%", 200}}) {
    const Percentage percent = keepTwo(shown.fraction);
    EXPECT_EQ(percent.text, shown.text);
    EXPECT_DOUBLE_EQ(percent.value, shown.value) << shown.text;
  }
  // A damaged price change past any percentage is held, not overflowed.
  EXPECT_EQ(keepTwo(1e300).text, "+92233720368547747.84%");
  // The bound is 9223372036854774784 hundredths, the largest double below 2 to the 63rd, mirrored
  // for losses.
  EXPECT_EQ(keepTwo(-1e300).text, "-92233720368547747.84%");
  EXPECT_DOUBLE_EQ(floorTwo(12.349), 12.34);
  EXPECT_DOUBLE_EQ(floorTwo(-1.001), -1.01);
}

Navigation navigation() {
  Navigation made;
  for (int goods = 1; goods <= 4; ++goods) made.prop[goods] = {"", 100, PlayPropType::none};
  made.prop[7] = {"", 50, PlayPropType::speedUp};
  made.prop[8] = {"", 50, PlayPropType::robFunds};
  made.prop[9] = {"", 50, PlayPropType::robGoods};
  made.prop[5] = {"", 0, PlayPropType::none};
  return made;
}

std::vector<int> ids(const std::vector<MarketRow>& rows) {
  std::vector<int> shown;
  for (const MarketRow& row : rows) shown.push_back(row.id);
  return shown;
}

// Play props lead in both modes. Mode 1 then follows the ids and mode 2 the price change: 3 and 4
// at -10%, 2 at 0%, 1 at +20%.
TEST(TradePrices, TheMarketListsPlayPropsFirstThenGoods) {
  std::vector<MarketRow> rows{{4, 1, 0, 90}, {5, 1, 0, 80}, {1, 1, 0, 120}, {7, 1, 0, 1},
                              {3, 1, 0, 90}, {9, 1, 0, 1},  {2, 1, 0, 100}, {8, 1, 0, 1}};
  goodSort(rows, 1, navigation());
  EXPECT_EQ(ids(rows), (std::vector<int>{9, 8, 7, 1, 2, 3, 4, 5}));
  goodSort(rows, 2, navigation());
  EXPECT_EQ(ids(rows), (std::vector<int>{9, 8, 7, 3, 4, 2, 1, 5}))
      << "falls first, ties by id; a goods without a base price rises most";
}

std::vector<int> ids(const std::vector<StoreRow>& rows) {
  std::vector<int> shown;
  for (const StoreRow& row : rows) shown.push_back(row.goodsID);
  return shown;
}

// A row holds the goods, the number held and the cost of the whole lot, so {4, 2, 200} cost 100 a
// unit and gains 20% at a price of 120. That ties with goods 2, and the smaller id goes first.
TEST(TradePrices, TheStoreListsByProfitWithAFreeRowFirst) {
  const std::map<int, double> prices{{1, 110}, {2, 120}, {3, 90}, {4, 120}, {5, 10}};
  std::vector<StoreRow> rows{{4, 2, 200}, {6, 1, 100}, {3, 1, 100}, {5, 3, 0}, {2, 1, 100}, {1, 1, 100}};
  sortStoreRows(rows, 2, prices);
  EXPECT_EQ(ids(rows), (std::vector<int>{5, 2, 4, 1, 3, 6})) << "no price last";
  sortStoreRows(rows, 1, prices);
  EXPECT_EQ(ids(rows), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  // A free row and a row without a price read the same, though they sort to opposite ends; the
  // arrows and stamps tell them apart.
  EXPECT_EQ(percentText(profitOf({5, 3, 0}, prices)), "--");
  EXPECT_EQ(percentText(profitOf({6, 1, 100}, prices)), "--");
  EXPECT_EQ(percentText(profitOf({3, 1, 100}, prices)), "-10.00%");
  // A row that cost nothing has the best profit there is: every arrow and the highest stamp.
  EXPECT_EQ(profitArrows({5, 3, 0}, prices), 3);
  EXPECT_EQ(saleStamp({5, 3, 0}, prices), "assets/image/scene2/trade/tip/cn_tip2.png");
  EXPECT_EQ(profitArrows({6, 1, 100}, prices), 0) << "no price";
  EXPECT_EQ(saleStamp({6, 1, 100}, prices), "assets/image/scene2/trade/tip/cn_tip4.png");
  EXPECT_EQ(profitArrows({2, 1, 100}, prices), 2);
  EXPECT_EQ(saleStamp({2, 1, 100}, prices), "assets/image/scene2/trade/tip/cn_tip3.png");
  EXPECT_EQ(percentText(changeOver(100, 100)), "+0.00%");
  EXPECT_DOUBLE_EQ(unitCost({1, 3, 100}), 33.33);
}

TEST(TradeDeals, ABuyIsBoundByStockAndMoney) {
  EXPECT_EQ(buyLimit(50, 12 * 30 + 29, 30), 12);
  EXPECT_EQ(buyLimit(5, 1000, 30), 5);
  EXPECT_EQ(buyLimit(50, 29, 30), 0);
  // This quotient is infinite as a double and must be bounded by the stock before it becomes an
  // integer, as that conversion is undefined.
  EXPECT_EQ(buyLimit(50, 1e300, 1e-300), 50) << "funds past any count still buy only the stock";
  EXPECT_DOUBLE_EQ(saleProfit(1, 10, 11.234, 1), -1.24);
  EXPECT_DOUBLE_EQ(saleProfit(3, 10, 0, 0), 0);
  // An upper edge belongs to the lower band: exactly 10 keeps cn_tip4 and exactly 20 keeps
  // cn_tip3.
  for (const auto& [percent, stamp] : {std::pair{10.0, "cn_tip4"},
                                       {10.01, "cn_tip3"},
                                       {20.0, "cn_tip3"},
                                       {20.5, "cn_tip2"},
                                       {-3.0, "cn_tip4"}}) {
    EXPECT_EQ(saleStamp(percent), concat("assets/image/scene2/trade/tip/", stamp, ".png")) << percent;
  }
  EXPECT_EQ(profitArrows(0), 0);
  EXPECT_EQ(profitArrows(10), 1);
  EXPECT_EQ(profitArrows(20), 2);
  EXPECT_EQ(profitArrows(20.01), 3);
}

// A part of a step takes a whole prop, so 100 seconds left at 300 a step needs 1. The most is
// bounded by the props held as well.
TEST(TradeDeals, ASpeedUpOffersNoMoreThanTheVoyageNeeds) {
  constexpr int64_t step = 5 * 60, voyage = 85 * 60;
  EXPECT_EQ(speedUpNeed(100, voyage, step, 30).needed, 1);
  EXPECT_EQ(speedUpNeed(10 * 60, voyage, step, 30).most, 2);
  EXPECT_EQ(speedUpNeed(10 * 60, voyage, step, 1).most, 1);
  // 90 minutes left exceeds the voyage's 85, so the count is held to 85 / 5 = 17.
  EXPECT_EQ(speedUpNeed(90 * 60, voyage, step, 30).needed, 17);
  EXPECT_EQ(gNewUI::capByMultiUse(20, 10), 10);
  EXPECT_EQ(gNewUI::capByMultiUse(20, 3), 20);
  EXPECT_EQ(gNewUI::capByMultiUse(20, 25), 20);
}

// Places count from 1, which leaves 0 for a city off the ring, such as 36. City 7 at place 35
// wraps to city 9 at place 1.
TEST(TradeRing, RingPlacesFollowTheTable) {
  EXPECT_EQ(ringPlace(9), 1);
  EXPECT_EQ(ringPlace(7), 35);
  EXPECT_EQ(ringPlace(14), 23);
  EXPECT_EQ(ringNext(7), 9);
  EXPECT_EQ(ringPrevious(9), 7);
  EXPECT_EQ(ringPlace(36), 0);
}

}  // namespace
}  // namespace navigateTrade
