/*
 * Covers the welfare hub from the view model's arithmetic to the pages a player taps through. The
 * first tests map short entry replies and read the model's answers on days, tabs and the VIP
 * entry. Later ones open the activity and walk a script through signing in, the month card, the
 * first charge, VIP gifts and the renewal, or build a single page straight on a new group. Client
 * and server keep their own copy of the player, so a test whose claims the server must grant
 * changes both.
 */
#include "data/runtimeData.hpp"
#include "model/userModel.hpp"
#include "platform/system/settings.hpp"
#include "scene/active/welfareHub/page.hpp"
#include "sdks/sdk.hpp"
#include "server/player/role.hpp"
#include "support/gameTest.hpp"

namespace welfareHub {
namespace {

class WelfareHubTest : public GameTest {
 protected:
  void SetUp() override { walk("login"); }

  void enter(const char* json) { model->mapEntered(Value::fromJson(json)); }

  std::vector<int> tabIDs() const {
    std::vector<int> ids;
    for (const Tab& tab : model->getButtonPath()) ids.push_back(tab.id);
    return ids;
  }

  const std::shared_ptr<ActiveViewModel> model = std::make_shared<ActiveViewModel>();
};

TEST_F(WelfareHubTest, TodayStaysInTheSixthColumnAndRewardsRepeat) {
  // Five days signed and today still open make today day 6, so the first column is 6 - 5 = 1. With
  // nine signed, today included, the sixth column is day 9 and the first is day 4.
  enter(R"({"info": [[0, 0], [5, 0]]})");
  EXPECT_EQ(model->getItemDay(1), 1);
  enter(R"({"info": [[0, 0], [9, 1]]})");
  EXPECT_EQ(model->getItemDay(1), 4);
  EXPECT_EQ(model->getItemDay(6), 9);
  // The rewards repeat every seven days, so day 8 takes the reward of day 1.
  EXPECT_EQ(model->getSignDay(7), 7);
  EXPECT_EQ(model->getSignDay(8), 1);
}

TEST_F(WelfareHubTest, TabsFollowTheOrderTheSwitchesAndTheVipCap) {
  // The fourth entry lists the tabs in order. Ids that may not show drop out without disturbing
  // the rest, and the repeated 1 stays twice.
  enter(R"({"info": [[0, 0], [0, 0], 0, [19, 18, 15, 12, 13, 14, 25, 99, 1, 1]]})");
  walk(R"(set player {"iShowVipTop": 8, "iShowVipTopAdd": 2, "vipLV": 5})");
  EXPECT_EQ(tabIDs(), (std::vector{12, 13, 1, 1}));
  EXPECT_EQ(model->getActiveOrder(13), 2);
  walk(R"(set player {"vipLV": 9, "isOpenYearCard": 0})");
  EXPECT_EQ(tabIDs(), (std::vector{18, 15, 12, 1, 1}));
  // A tab that is not shown reports position 1, the same as the first tab.
  EXPECT_EQ(model->getActiveOrder(13), 1);
}

TEST_F(WelfareHubTest, TheEntryOffersTheFirstChargeThenTheLowestLevelWithinTheCap) {
  // The answer is a VIP level to offer, 0 for nothing, or -1 for an open first charge, which comes
  // up even where the cap leaves no level.
  EXPECT_EQ(model->isOpenVipIcon(), 6);
  walk(R"(set player {"iShowVipTop": 5, "vipLV": 4})");
  EXPECT_EQ(model->isOpenVipIcon(), 0);
  walk(R"(set player {"firstFlush": [-1, 1]})");
  EXPECT_EQ(model->isOpenVipIcon(), -1);
  EXPECT_TRUE(model->isOpenFirstIcon());
}

TEST_F(WelfareHubTest, SignsInBuysTheMonthCardAndClaimsTheFirstCharge) {
  server::Account& account = server::account(userModel::data().guid);
  // Login ran in SetUp(), so the server's account is set back by hand to no VIP, no charge and an
  // unclaimed first charge. The script then gives the player the same state.
  account.vipLV = 0;
  server::roleOf(account).login.slot("role").set("RMB", 0);
  server::roleOf(account).login.slot("events").set("firstFlush", Value::list({-1, 0}));
  // The scripted replies make the first tries fail: isBuy 0 stops the purchase before an order is
  // sent, and stat 0 turns the claim down. Each second try gets the server's own answer.
  walk(R"(set player {"vipLV": 0, "RMB": 0, "isOpenMaster": 0}
open active.activeView
expect tag _imgRed
tap 410 1000
expect sent 090201
wait 600
shot welfare-signed.png
expect no tag _imgRed

# The card is the first charge, and brings the first VIP level.
tap "月卡"
shot welfare-month.png
reply 990301 {"isBuy": 0}
tap _btnBuy
expect text "月卡未到期"
expect not sent 990100
wait 2000
tap _btnBuy
wait 1500
expect sent 990100
expect text "有效期至："
expect player vipLV 1
shot welfare-month-bought.png
back
wait 600

tap "首充"
reply 090300 {"stat": 0, "msg": "稍后再试"}
tap "领取奖励"
back
wait 2000
tap "领取奖励"
wait 600
shot welfare-first.png
expect player firstFlush [28,1]
wait 2500
expect text "霍去病")");
}

TEST_F(WelfareHubTest, TheServiceCountsWhatIsMissing) {
  // The service asks for 500 and 120 is paid, which leaves 380 to show.
  walk(R"(set player {"RMB": 120}
reply 090000 {"info": [[0,0],[0,0],0,[25]], "vipKeFu": ["", [[1, 1, "", ["abc"], 1, 500]], 1]}
open active.activeView
expect text "您当前还需充值380元"
expect text "微信号：abc"
expect no tag _btnCopy)");
}

TEST_F(WelfareHubTest, EveryVipLevelHasItsPage) {
  // Building the page is the check itself, for each level in the range. The area is removed before
  // the next one, so the pictures of 11 and 20 show one page only.
  for (int level = firstVipLevel; level <= lastVipLevel; ++level) {
    const Node area = newGroup();
    VIPWelfare({.model = model, .tab = {.parameter = level}, .area = area, .gTitle = area});
    if (level == 11 || level == 20) walk(concat("shot welfare-vip", level, ".png"));
    area.removeSelf();
  }
}

TEST_F(WelfareHubTest, AHighLevelPresentsItsWifeAndThenItsServant) {
  server::account(userModel::data().guid).vipLV = 9;
  // The servant is presented only after the wife's view has been tapped away.
  walk(R"(set player {"vipLV": 9}
open active.activeView {"activeType": 15}
wait 200
tap "领取奖励"
wait 900
expect tag _imgGet
shot welfare-vip9-claimed.png
wait 3500
expect player wives.24.isLock 0
expect tag _txtCharm
shot welfare-vip9-wife.png
tap 375 1200
wait 2500
expect no tag _txtCharm
expect text "周瑜"
shot welfare-vip9-servant.png)");
}

TEST_F(WelfareHubTest, AStageThatIsOnlyReachedUnlocksNothing) {
  using gHint::Feature;
  const auto staged = std::ranges::find(Feature::all(), Feature::Condition::campaign, &Feature::cType);
  ASSERT_NE(staged, Feature::all().end());
  // One stage past the condition unlocks the feature once, and standing on the stage itself
  // unlocks nothing, so the expected count equals ahead.
  for (const int ahead : {1, 0}) {
    userModel::data().map.set(2, staged->cNum + ahead);
    EXPECT_EQ(std::ranges::count(model->getUnlockTable().unlocked, staged->id, &Feature::id), ahead);
  }
  createUnlock({.model = model, .area = newGroup(), .gTitle = newGroup().at(375, 30)});
  walk("expect text \"解锁条件：\"\nshot welfare-unlock.png");
}

TEST_F(WelfareHubTest, TheRenewingCardSellsOnlyWhileRechargeIsOpen) {
  // The channel's settings are changed before the activity opens, so the page is built with the
  // renewal and restore options on.
  Value channel = settings::all();
  channel.slot("sdk").merge({{"isSupportSubCard", 1}, {"isRestoreMonth", 1}});
  settings::set(channel);
  walk(R"(set player {"isAutoMonthCard": 1}
open active.activeView {"activeType": 3}
wait 200
tap _btnInfo
wait 400
shot welfare-renewal-help.png
back
wait 400
tap _chkRenew
expect text "*隐私政策："
expect text "¥25"
shot welfare-renewal.png
tap _btnRestore
await text "恢复成功"
wait 2500)");
  // The route data is kept and put back, so the same open page first refuses to sell, without even
  // asking 990301, and then sells.
  const Value route = sdk::routeData();
  sdk::setRouteData({{"other", Value{{"isCloseRecharge", 1}}}});
  walk("tap _btnBuy\nexpect text \"测试版本不支持付费\"\nexpect not sent 990301");
  sdk::setRouteData(route);
  walk(R"(tap _btnBuy
wait 1500
expect text "已购买月卡"
expect sent 990100)");
}

TEST_F(WelfareHubTest, TheFanPageBuildOnAnIPhoneHasItsOwnNotes) {
  Value channel = settings::all();
  channel.slot("sdk").merge({{"isDefaultSubCard", 1}, {"isRestoreMonth", 1}});
  channel.slot("native").set("gameID", "2003");
  settings::set(channel);
  runtimeData::data().deviceOS = "iPhone OS";
  // The group's name comes from the ninth entry of info. The numbers after "粉丝页" tell apart two
  // places that show the same text.
  walk(R"(set player {"isAutoMonthCard": 1}
reply 090000 {"info": [[0,0],[0,0],4000000000,[3,5,17],0,"",0,0,["我们的专页",""]], "times": [3,30,1]}
open active.activeView
expect text "itunes"
expect no text "任务列表"
shot welfare-store.png
tap "粉丝页" 1
expect text "我们的专页"
expect no text "官方QQ群"
shot welfare-fan-group.png
tap "粉丝页" 2
expect text "红颜王朝云的CD-KEY"
shot welfare-fan-account.png)");
}

}  // namespace
}  // namespace welfareHub
