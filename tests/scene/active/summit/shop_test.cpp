/*
 * Checks the summit shop's money packs on its second tab: whether a tap sends the purchase, and
 * which remaining limit is shown.
 */
#include "model/userModel.hpp"
#include "sdks/sdk.hpp"
#include "support/gameTest.hpp"

namespace {

class SummitShop : public GameTest {};

TEST_F(SummitShop, AClosedRechargeSellsNoMoneyPack) {
  walk(R"(login
open active.summitView
tap "活动商城"
wait 300
tap _btnTab2
wait 300)");
  // Kept so that the same open shop can be tapped again with recharge allowed.
  const Value route = sdk::routeData();
  sdk::setRouteData({{"other", Value{{"isCloseRecharge", 1}}}});
  walk(R"(tap btnBuy 1
expect text "测试版本不支持付费"
expect not sent 990201)");
  sdk::setRouteData(route);
  walk("wait 1500\ntap btnBuy 1\nwait 300\nexpect sent 990201");
}

TEST_F(SummitShop, APaidPackBoughtADamagedNumberOfTimesShowsItsRemainder) {
  walk("login");
  // The remainder is 2 - (-2147483648) = 2147483650, which no 32-bit int holds.
  userModel::data().buyRmbGiftTimes[851] = std::numeric_limits<int>::min();
  walk(R"(open active.summitView
tap "活动商城"
wait 300
tap _btnTab2
wait 300
expect text "限购数：2147483650")");
}

}  // namespace
