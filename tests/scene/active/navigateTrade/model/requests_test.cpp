/*
 * Checks what the model makes of the answers to its upgrade, purchase and voyage requests. Each
 * test sets the ship or the market by hand, places the answer, sends the request and lets the
 * reply arrive before reading the model and the player's gold and props.
 */
#include "model/userModel.hpp"
#include "scene/active/navigateTrade/model/navigateTradeViewModel.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace navigateTrade {
namespace {

// Each request answered as the test says, with what the model makes of it.
class TradeRequests : public GameTest {
 protected:
  TradeRequests() {
    walk("login");
    model->tradeViewInfo = TradeConfig::from(Value::fromJson(R"({
        "ship": [[1, 85, 2000, 60], [2, 80, 3500, 56], [3, 75, 5000, 52]],
        "playProp": [[2, 2786, 5, 200]], "goods": [[8, 180]], "info": [0, 30, 0, 100, 1000, 0, 0, 180]})"));
    // The navigation joins in the configuration's prices and props, so the configuration must be
    // set first.
    model->tNavigation = Navigation::build(model->tradeViewInfo);
  }

  // Has to come before the request it answers.
  void answer(const std::string& code, const std::string& json) { walk("reply " + code + " " + json); }
  void settle() { walk("wait 50"); }

  // Takes the seconds since departure and the seconds still to sail.
  MapShipRow sailing(int64_t departed, int64_t left) const {
    const int64_t now = timelib::getCurTime();
    return {.owner = PlayerKey::own(),
            .cityID = 9,
            .destCityID = 1,
            .arriveTime = now + left,
            .departTime = now - departed};
  }

  std::shared_ptr<NavigateTradeViewModel> model = std::make_shared<NavigateTradeViewModel>();
};

TEST_F(TradeRequests, AnUpgradeAtSeaBringsTheArrivalForwardButNotBeforeTheDeparture) {
  model->myShipInfo = sailing(100, 3000);
  const int64_t arrival = model->myShipInfo->arriveTime;
  answer("250009_GC", R"({"info": [4321, 1, 77]})");
  model->reqUpShip(2000, {});
  settle();
  // The upgrade shortens the voyage by the difference between the two levels, 85 - 80 = 5 minutes.
  EXPECT_EQ(model->myShipInfo->arriveTime, arrival - 5 * 60) << "85 minutes at level 0, 80 at level 1";
  EXPECT_EQ(model->tMyShipInfo.level, 1);
  EXPECT_EQ(model->tMyShipInfo.sailMinutes, 80);
  EXPECT_EQ(model->tMyShipInfo.upgradeValue, 77);
  EXPECT_EQ(userModel::data().gold, 4321);

  // Five minutes less would put the arrival 200 seconds ago, before the departure 100 seconds ago,
  // so it stops at the departure.
  model->myShipInfo = sailing(100, 100);
  const int64_t departure = model->myShipInfo->departTime;
  answer("250009_GC", R"({"info": [800, 2, 77]})");
  model->reqUpShip(3500, {});
  settle();
  EXPECT_EQ(model->myShipInfo->arriveTime, departure);
}

TEST_F(TradeRequests, ABuyTakesTheStockDownAndAPlayPropGoesToTheBagForGold) {
  model->tCityGoods = {{2786, 20, 2, 200}, {8, 50, 1, 150}};
  userModel::data().gold = 1000;
  const int64_t props = userModel::propNumber(2786);
  // Three are asked for and two dealt: gold falls by 2 * 200 to 600 and the stock from 20 to 18.
  // Goods 8 comes back with count 0 and is not stored.
  answer("250007_GC", R"({"info": [2], "myInfo": [5000, 9000, [[8, 0, 0]]], "dealStatus": 1})");
  model->reqBuyGoods(2786, 3, 200, {});
  settle();
  EXPECT_EQ(userModel::propNumber(2786), props + 2) << "what was dealt, not what was asked";
  EXPECT_EQ(userModel::data().gold, 600);
  EXPECT_EQ(model->tCityGoods[0].stock, 18);
  EXPECT_DOUBLE_EQ(model->perRank.funds, 5000);
  EXPECT_TRUE(model->tMyStore.empty());

  // A deal status of -3 empties the stock of 50, although one piece was dealt.
  answer("250007_GC", R"({"info": [1], "myInfo": [4850, 9000, [[8, 1, 150]]], "dealStatus": -3})");
  model->reqBuyGoods(8, 5, 150, {});
  settle();
  EXPECT_EQ(model->tCityGoods[1].stock, 0) << "sold out, whatever was dealt";
  EXPECT_EQ(userModel::data().gold, 600) << "goods cost funds only";
  ASSERT_EQ(model->tMyStore.size(), 1u);
  EXPECT_EQ(model->tMyStore[0].count, 1);
}

// Damaged counts and times hold where they are read, so that the stock left and the voyage's count-down
// cannot overflow.
TEST_F(TradeRequests, DamagedCountsAndTimesHoldWhereTheyAreRead) {
  model->tCityGoods = {MarketRow::from(Value::fromJson("[8, -9223372036854775808, 1, 150]"))};
  EXPECT_EQ(model->tCityGoods[0].stock, 0);
  EXPECT_EQ(StoreRow::from(Value::fromJson("[8, 9223372036854775807, 1]")).count, 2147483647);
  model->tCityGoods[0].stock = 20;
  // The dealt count far exceeds the stock of 20, which must end at 0 and not below.
  answer("250007_GC", R"({"info": [9223372036854775807], "myInfo": [5000, 9000, []], "dealStatus": 1})");
  model->reqBuyGoods(8, 3, 150, {});
  settle();
  EXPECT_EQ(model->tCityGoods[0].stock, 0);

  // The eighth field is the arrival, raised to 0, and the ninth the departure, lowered to the
  // latest second allowed.
  const MapShipRow ship = MapShipRow::from(
      Value::fromJson("[1, 2, \"船\", \"\", 0, 9, 1, -9223372036854775808, 9223372036854775807]"));
  EXPECT_EQ(ship.arriveTime, 0);
  EXPECT_EQ(ship.departTime, ActivityTime::latestSecond);
  model->myShipInfo = sailing(100, 3000);
  answer("250005_GC", R"({"info": [-9223372036854775808]})");
  model->reqGoCity(1, {});
  settle();
  EXPECT_EQ(model->myShipInfo->arriveTime, 0);
}

}  // namespace
}  // namespace navigateTrade
