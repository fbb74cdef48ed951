/*
 * Plays the recharge screen with its three tabs: tiers for the day's amount, rebates for the
 * total, and rewards for the number of days recharged. Scripts open the screen, claim rewards and
 * follow the requests, the gold and the red dots, while other tests ask the view model, a header
 * or a price display directly. The tests rewrite global tables, prices and the clock. login()
 * empties the rmbGift table, so a test with packs of its own has to set them afterwards.
 */
#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "scene/active/rechargeAward/rechargeAwardViewModel.hpp"
#include "scene/active/rechargeAward/rows.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace rechargeAward {
namespace {

class RechargeAward : public GameTest {
 protected:
  static void setTable(const char* name, const char* json) {
    serverData::setTable(name, Value::fromJson(json));
  }

  // Without packs, so that no prompt comes up.
  void login() {
    walk("login");
    setTable("rmbGift", "[]");
  }

  RechargeAwardViewModel model;
};

TEST_F(RechargeAward, EachTabPaysItsTiersAndRevealsTheNext) {
  login();
  EXPECT_EQ(userModel::sceneData().isAddRed[11], 1);
  // A tab keeps its next tier hidden until the current one is claimed: 98 on the first tab, 1000
  // on the second. The first claim is answered with stat 0 and unlocks nothing, so the reward has
  // to be tapped again.
  walk(R"(open active.rechargeAwardView
    wait 700
    expect text "本日充值：30元"
    expect no text "今日充值满98元"
    reply 090801 {"stat": 0}
    tap "领取奖励"
    wait 400
    back
    wait 400
    tap "领取奖励"
    wait 1200
    expect no text "恭喜你解锁新的档次"
    tap "领取奖励"
    expect sent 090801 {"rmb": 30}
    expect player gold 50120
    await text "恭喜你解锁新的档次"
    expect text "30/98"
    wait 3000
    shot recharge-daily.png
    tap _tab2
    wait 700
    expect text "当前充值：¥330/300"
    expect no text "330/1000"
    tap "领取奖励" 2
    expect sent 090901 {"rmb": 300}
    await text "恭喜你解锁新的档次"
    wait 3000
    shot recharge-rebate.png
    tap "领取奖励"
    wait 1000
    tap _tab3
    wait 700
    tap "领取奖励"
    expect sent 091400 {"day": 1}
    await text "领取成功"
    wait 3000
    shot recharge-days.png
    expect tag imgRed
    tap "领取奖励"
    wait 2000
    expect player gold 51120
    # The new item's dot stays until the rebate tab has nothing else to scroll to.
    expect tag imgRed
    tap _tab2
    wait 700
    expect no tag imgRed
    tap _tab1
    clock +86400
    wait 1500
    expect text "倒计时已重置"
    back
    wait 400
    expect scene home.homeView)");
  // The script has claimed its rewards and moved the clock on by a day, so the entry that was 1
  // after the login is down to 0 and the day's amount below starts again from 0.
  EXPECT_EQ(userModel::sceneData().isAddRed[11], 0);
  walk(R"(open active.rechargeAwardView
    expect text "本日充值：0元"
    monkey 80 1)");
}

// The daily tab tells its claim to the dots once the stamp has landed, not when the answer does.
TEST_F(RechargeAward, TheDailyDotClearsAfterTheStamp) {
  login();
  // With the daily event alone in the table, an imgRed on the page can come from no other tab.
  const Value daily = serverData::table("activeTime")[static_cast<int>(Event::daily)];
  serverData::setTable("activeTime", Value::record().set(static_cast<int>(Event::daily), daily));
  walk(R"(open active.rechargeAwardView
    wait 700
    tap "领取奖励"
    wait 1500
    tap "领取奖励"
    expect sent 090801 {"rmb": 30}
    expect tag imgRed
    wait 1500
    expect no tag imgRed)");
}

// The rebate tab alone clears its dot with the answer, before the stamp.
TEST_F(RechargeAward, TheRebateDotClearsWithTheAnswer) {
  login();
  const int rebate = static_cast<int>(Event::rebate);
  serverData::setTable("activeTime", Value::record().set(rebate, serverData::table("activeTime")[rebate]));
  // A single tier, so that claiming it leaves the tab with nothing more to raise a dot for.
  setTable("activityRecharge", R"([{"RMB": 300, "unLockRMB": 0, "gold": 100}])");
  walk(R"(open active.rechargeAwardView
    wait 700
    expect tag imgRed
    tap "领取奖励"
    expect sent 090901 {"rmb": 300}
    expect no tag imgRed)");
}

TEST_F(RechargeAward, OnlyTheDaysEventIncludesItsFirstAndLastSecond) {
  const int64_t now = timelib::getCurTime();
  // The numbers are offsets from now to the start and end of play. {0, 1} starts and {-1, 0} ends
  // at this very second: the days event counts as open in both, the other two do not. getIsOpen
  // goes with those two, so an open days event alone does not make it true.
  const std::tuple<int, int, bool, bool> cases[] = {
      {-1, 1, true, true}, {0, 1, false, true}, {-1, 0, false, true}, {-2, -1, false, false}};
  for (const auto& [start, end, isOpen, areDaysOpen] : cases) {
    const Value runs{{"activeDetail", Value::list().push({{"aStart", now + start}, {"aEnd", now + end}})}};
    serverData::setTable("activeTime", Value::record().set(3, runs).set(5, runs).set(10, runs));
    EXPECT_EQ(checkRechargeRebateOpen(), isOpen) << start << " to " << end;
    EXPECT_EQ(checkDayRechargeOpen(), isOpen) << start << " to " << end;
    EXPECT_EQ(accumulativeRechargeOpen(), areDaysOpen) << start << " to " << end;
    EXPECT_EQ(model.getIsOpen(), isOpen) << start << " to " << end;
  }
}

TEST_F(RechargeAward, AClosedDailyTabIsReachedOnlyByALink) {
  login();
  // Key 5 is the daily event, and emptying it takes the first tab away. The link with gotoTab 1
  // brings that tab back, though without an event date.
  serverData::setTable("activeTime", Value(serverData::table("activeTime")).set(5, Value::list()));
  walk(R"(open active.rechargeAwardView
    expect no tag _tab1
    await text "当前充值：¥330/100"
    back
    open active.rechargeAwardView {"gotoTab": 1, "gotoNumItem": 30}
    wait 700
    expect tag _tab1
    expect text "今日充值满30元"
    expect no text "活动日期")");
  // The link's target is used up by the opening, so it does not steer a later one.
  EXPECT_EQ(memory().gotoTab, 0);
}

TEST_F(RechargeAward, ALinkScrollsToItsTier) {
  login();
  Value tiers = Value::list();
  // The tiers run from 20 to 500, which makes 440 the 22nd of 25, far below the rows a fresh list
  // starts with.
  for (int tier = 1; tier <= 25; ++tier)
    tiers.push({{"RMB", tier * 20},
                {"title", "今日充值满" + std::to_string(tier * 20) + "元"},
                {"rewardFormat", Value::fromJson("[[1, 4, 0, 5]]")}});
  serverData::setTable("activityDayRecharge", tiers);
  walk(R"(open active.rechargeAwardView {"gotoTab": 1, "gotoNumItem": 440}
    wait 1000
    shot recharge-link.png
    expect text "今日充值满440元"
    tap "30/440")");
}

TEST_F(RechargeAward, AGoldRebateComesAsOneEntry) {
  login();
  // The gold is a plain number in one tier and an empty list in the other. The claim is answered
  // with 250 gold, which brings the player to 50250.
  setTable("activityRecharge", R"([{"RMB": 100, "gold": 250}, {"RMB": 500, "gold": []}])");
  walk(R"(open active.rechargeAwardView {"gotoTab": 2}
    wait 700
    expect text "充值返利："
    shot recharge-gold.png
    reply 090901 {"reward": [1, 4, 0, 250]}
    tap "领取奖励"
    expect player gold 50250
    wait 600
    expect text "已领取"
    phase settling
    wait 1500
    expect text "活动已结束")");
}

TEST_F(RechargeAward, AnUnlockedPackIsAnnouncedOnceADay) {
  login();
  // The day's recharge is 30, so pack 1 is just unlocked while pack 2, at 31, is not.
  setTable("rmbGift", R"([{"smallTypeDetail": [{"smallType": 4, "detail": [
    {"giftID": 1, "buyLimit": 1, "endTime": 9999999999, "unLockMoney": 30},
    {"giftID": 2, "buyLimit": 1, "endTime": 9999999999, "unLockMoney": 31}]}]}])");
  walk(R"(open active.rechargeAwardView
    wait 1000
    tap _btnCancel
    wait 700
    tap _tab2
    wait 1000
    expect no tag _btnCancel)");
  // This model is not the one the screen used, so the prompt already given has to be remembered
  // outside of both. On the same day it finds nothing to announce, and a day later it finds the 30
  // again.
  model.getTriggerList();
  EXPECT_EQ(model.iMaxCondition, 0);
  walk("clock +86400");
  model.getTriggerList();
  EXPECT_EQ(model.iMaxCondition, 30);
}

// The header counts down to play from the preview's first second and to play's end during it, then keeps
// its last line; the first tick from play's last second on tells the end.
TEST_F(RechargeAward, TheHeaderCountsDownToEachEdgeOfPlay) {
  login();
  struct Case {
    int64_t iStart, aStart, aEnd;
    std::string line;
    bool isEnded;
  };
  // Offsets from now, then the line shown at once and whether one tick brings the end. With aEnd 2
  // s away, 1 s is left after the tick and play goes on; with aEnd 1 s away, the tick lands on it
  // and the end is told.
  const Case cases[] = {{1, 5, 9, "", false},
                        {0, 5, 9, "距开始时间：00:00:05", false},
                        {-1, 0, 9, "距结束时间：00:00:09", false},
                        {-9, -5, 2, "距结束时间：00:00:02", false},
                        {-9, -5, 1, "距结束时间：00:00:01", true},
                        {-9, -5, 0, "", true}};
  for (const Case& c : cases) {
    // The time is read anew for each case, since the waits in the scripts move the clock.
    const int64_t now = timelib::getCurTime();
    const Value run{
        {"iStart", now + c.iStart}, {"aStart", now + c.aStart}, {"aEnd", now + c.aEnd}, {"iEnd", now + 20}};
    serverData::setTable("activeTime", Value::record().set(static_cast<int>(Event::rebate),
                                                           {{"activeDetail", Value::list({run})}}));
    const Node page = stage().add(newGroup());
    addEventHeader(page, "createRebateHeader", Event::rebate);
    EXPECT_EQ(page.children().front().as<Prefab>()["_txtTime"].text(), c.line) << c.aEnd;
    // The notice is confirmed here, or it would still be on screen when the next case looks for
    // it.
    walk(c.isEnded ? "wait 1000\nexpect text \"活动已结束\"\ntap \"确定\""
                   : "wait 1000\nexpect no text \"活动已结束\"");
    page.removeSelf();
  }
}

TEST_F(RechargeAward, TheDaysListScrollsToWhatComesNext) {
  setTable("accumulativeRechargeConfig", R"([{"totalDay": 2}, {"totalDay": 3}, {"totalDay": 5}])");
  // A standing holds the days reached and the tiers claimed, and rows count from 1. [5, [3]] goes
  // back to tier 2, which is still unclaimed. [3, [2, 3]] goes on to tier 5, the next to reach,
  // and with everything claimed the list stays at the last row.
  const std::pair<const char*, int> cases[] = {{"[0, []]", 1},  {"[1, []]", 2},     {"[5, [3]]", 1},
                                               {"[5, [2]]", 2}, {"[3, [2, 3]]", 3}, {"[5, [2, 3, 5]]", 3}};
  for (const auto& [standing, row] : cases) {
    model.mapEntered({{"totalCharge", Value::fromJson(standing)}});
    EXPECT_EQ(model.getScrollLayer(), row) << standing;
  }
}

TEST_F(RechargeAward, RebatesAreListedOnlyWhenSomeAreMoreThanGold) {
  // In the third case a plain number as gold keeps the list off, even next to a tier that pays an
  // item. In the fourth both tiers hold award lists, and one item among them is enough.
  const std::pair<const char*, bool> cases[] = {
      {"[]", false},
      {R"([{"gold": [[1, 4, 0, 5]]}])", false},
      {R"([{"gold": [[2, 1, 0, 5]]}, {"gold": 5}])", false},
      {R"([{"gold": [[1, 4, 0, 5]]}, {"gold": [[2, 1, 0, 5]]}])", true}};
  for (const auto& [table, isListed] : cases) {
    setTable("activityRecharge", table);
    model.mapEntered({});
    EXPECT_EQ(model.getIsNewTotalRecharge(), isListed) << table;
  }
}

TEST_F(RechargeAward, LocalPricesConvertWhatIsShownButNotWhatIsSent) {
  login();
  walk("open active.rechargeAwardView\nback");
  runtimeData::data().routeData.slot("other").set("isLocalPrice", 1);
  runtimeData::data().priceUnit = "USD";
  // At a quarter of the price 30 becomes 7.5 and is shown as 8, 330 becomes 82.5 and is shown as
  // 83, and 100 becomes 25. The request still carries the unconverted 100.
  runtimeData::data().productList.begin()->second.showPrice /= 4;
  walk(R"(open active.rechargeAwardView
    wait 700
    expect text "本日充值：8 USD"
    expect text "今日充值满：2 USD"
    tap _tab2
    wait 700
    shot recharge-local.png
    expect text "当前充值：USD: 83/25"
    tap "领取奖励"
    expect sent 090901 {"rmb": 100})");
}

TEST_F(RechargeAward, LocalAmountsRoundUp) {
  // In doubles 0.07 * 100 comes out slightly above 7, so a plain ceiling would give 8 here. Below,
  // 30 * 0.165 is 4.95 and 98 * 0.165 is 16.17, which round up to 5 and 17.
  EXPECT_EQ((PriceDisplay{.ratio = 42.0 / 600}.shown(100)), 7);
  const PriceDisplay dollars{.isLocal = true, .ratio = 0.165, .unit = "USD"};
  EXPECT_EQ(dollars.daily(30), "5 USD");
  EXPECT_EQ(dollars.rebate(98), "USD: 17");
}

}  // namespace
}  // namespace rechargeAward
