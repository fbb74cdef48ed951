/*
 * Follows taps on entries to their outcome: a scene request, a refusal text, a web page or a
 * reload of tables. A test usually builds the bar while an activity is open and then closes it or
 * alters the player, so that the tap itself has to notice the change. Requests end in the
 * fixture's activities, where both the scene and its parameters can be read.
 */
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "entryBarTest.hpp"
#include "model/queries.hpp"
#include "platform/system/native.hpp"
#include "platform/system/settings.hpp"
#include "sdks/sdk.hpp"

namespace {

class EntryTaps : public EntryBarTest {
 protected:
  // Needs both signs of a refusal: no model was asked, and the player was told why.
  void expectRefusal(const std::string& label, const std::string& text) {
    EXPECT_EQ(tap(label), "") << label;
    walk("expect text \"" + text + "\"");
  }
};

TEST_F(EntryTaps, OnlySomeNoticeThatTheirActivityHasClosed) {
  const std::pair<const char*, const char*> refusals[] = {
      {"个人冲榜", "活动尚未开启！"}, {"联盟冲榜", "活动尚未开启！"}, {"僵尸围城", "活动尚未开启！"},
      {"招兵买马", "活动尚未开启！"}, {"百官宴", "暂无大人开宴"},
  };
  for (const auto& [label, text] : refusals) {
    activities.isAllOpen = true;
    create();
    // Closed after the bar was built, so the entry is still there to tap. The refused tap then
    // removes it, which is why the bar is created anew on each pass.
    activities.isAllOpen = false;
    expectRefusal(label, text);
    EXPECT_FALSE(entry(label));
  }
  show({"active.showView:424"});
  activities.open.clear();
  // This entry does not check again: the request goes out although the gate is closed, and the
  // entry disappears afterwards.
  EXPECT_EQ(tap("选驸马"), "active.showView");
  EXPECT_EQ(activities.params.values, (Value{{"rankType", 424}}));
  EXPECT_FALSE(entry("选驸马"));
}

TEST_F(EntryTaps, TheRechargeEntryReportsEvenARefusedTap) {
  userModel::data().behavioData = {{4, 1}};
  show({"active.rechargeAwardView"});
  activities.open.clear();
  expectRefusal("充值奖励", "活动尚未开启！");
  // The behaviour report must be sent although the tap was refused.
  walk(R"(expect sent 02301 {"behaviorID": 4})");
}

TEST_F(EntryTaps, ATapLowersTheRecordForGoodUnlessTheScreenDoes) {
  schedule(9, runOf(415));
  schedule(9, runOf(419));
  show({"active.showView:415", "active.navigateTradeView"});
  EXPECT_TRUE(isRed("选秀"));
  tap("选秀");
  tap("大航海");
  // The tap on this entry leaves its record alone, because lowering it is up to the screen, which
  // never opens here.
  EXPECT_TRUE(isRed("大航海"));
  // Loads the stored data again, so the dot stays dark only if the tap had saved the lowered
  // record.
  storageData::init();
  EXPECT_FALSE(isRed("选秀"));
}

TEST_F(EntryTaps, AMissingTableIsFetchedFirst) {
  // An empty value makes the table count as missing, which sends the tap to the reload instead of
  // the scene.
  serverData::setTable("warlordsAwardConfig", {});
  schedule(13, runOf(102));
  show({"active.warlordsView"});
  expectRefusal("投名状", "需要加载新配置……");
  walk("await text \"确定\"");
  schedule(13, runOf(102));  // the reload has replaced the calendar
  // The first tap ended in a reload, not a visit, so the record must still be lit; confirming
  // opens the scene and lowers it.
  EXPECT_TRUE(isRed("投名状"));
  EXPECT_EQ(tap("确定"), "active.warlordsView");
  EXPECT_FALSE(isRed("投名状"));
}

TEST_F(EntryTaps, ARankBoundOverridesTheOffice) {
  struct Case {
    const char* label;
    int rankLimit, office;
    bool hidesDot;
  };
  // rankLimit 0 means the row has no rank bound, office 0 that no office refusal is expected.
  // hidesDot tells whether an unmet bound also darkens the entry.
  const Case cases[] = {{"铲除妖后", 1, 3, true},  {"守护皇陵", 2, 4, true},  {"征讨白莲教", 3, 8, true},
                        {"守护边城", 4, 9, false}, {"应天书院", 5, 10, true}, {"青天犹在", 6, 0, false},
                        {"赛马", 0, 6, false}};
  for (const auto [big, small] : {std::pair{12, 1}, {15, 1}, {1, 12}, {1, 15}, {1, 16}, {1, 14}, {16, 1}})
    schedule(big, runOf(small));
  PlayerData& player = userModel::data();
  player.officeLV = 1;
  // The levels 3 to 10, set here and just below, all differ, so the office named in a refusal
  // shows which setting it came from: the horse race's 6 can come from key 4 alone.
  player.demonOpenOfficeLV = {{1, 3}, {2, 4}, {3, 5}, {4, 6}, {5, 7}, {6, 8}};
  player.openDefendCityOfficeLv = 9;
  serverData::setTable("sutraConfig", {{10, Value::list({10})}});
  activities.isAllOpen = true;

  for (const auto& [label, index, office, hidesDot] : cases) {
    // Bounds from the previous row would otherwise replace the office check that is tested first.
    player.rankLimit.clear();
    create();
    if (office > 0) expectRefusal(label, "解锁条件：官品达到" + userModel::getOfficeName(office));
    if (index == 0) continue;
    player.rankLimit[index] = {100, false};
    // Odd rows get VIP 6 and even rows 0, which covers both wordings: the text mentions the VIP
    // way in when the level is not zero.
    player.rankLimitVip = index % 2 * 6;
    EXPECT_EQ(isRed(label), !hidesDot) << label;
    expectRefusal(label, index % 2 ? "势力榜前100名或VIP6及以上玩家可参与" : "势力榜前100名玩家可参与");
    // The office level is still 1, below what the rows ask for, so the entry opens on the strength
    // of the met bound.
    player.rankLimit[index].isMet = true;
    EXPECT_TRUE(isRed(label)) << label;
    EXPECT_NE(tap(label), "") << label;
  }
}

TEST_F(EntryTaps, TheTournamentWaitsOutItsSettlements) {
  schedule(9, runOf(404));
  const auto race = [](int type, int64_t time) { return Value{{"raceType", type}, {"raceTime", time}}; };
  serverData::setTable("warConfig",
                       Value::list({race(1, now()), race(1, now() - 900), race(2, now() + 500)}));
  storageData::data().slot("tIsFirstLookWarID").set(5, 1);
  show({"active.warView"});
  expectRefusal("群雄争霸", "晋级赛已结束，请稍后重进");
  // The qualifying race at the current time settles for the run's 100 seconds. The text is cut
  // after "3" because the seconds keep falling: any remainder from 90 to 99 matches.
  walk("expect text \"结算倒计时：00:01:3\"\nback\nclock +900");
  expectRefusal("群雄争霸", "决赛已结束，请稍后重进");
  // Play had 900 seconds left, so the previous step reached its end; 100 more complete the
  // settlement and the entry opens.
  walk("back\nclock +100");
  EXPECT_TRUE(isRed("群雄争霸"));
  EXPECT_EQ(tap("群雄争霸"), "active.warView");

  EXPECT_FALSE(storageData::data()["tIsFirstLookWarID"].empty());
  show({"active.summitView"});
  // Creating a bar with the summit entry empties the look records left by the tournament.
  EXPECT_TRUE(storageData::data()["tIsFirstLookWarID"].empty());
  expectRefusal("巅峰之战", "尚未开启活动");
}

TEST_F(EntryTaps, WelfareEntriesOpenTheTabOfTheirForm) {
  // The bar is created again for each call because the entry's label and tab depend on the form in
  // force at that moment.
  const auto tabOf = [&](const char* label) {
    create();
    tap(label);
    return activities.params["activeType"];
  };
  for (const auto [level, tab] : {std::pair{2, 7}, {3, 4}, {9, 15}, {12, 19}, {18, 26}, {20, 28}}) {
    activities.vipIcon = level;
    EXPECT_EQ(tabOf("VIP福利"), tab);
    // getVipAward always says yes in the fixture, which leaves the player's own VIP level to
    // decide the dot.
    EXPECT_EQ(isRed("VIP福利"), level <= userModel::data().vipLV);
  }
  userModel::data().isOpenVip12 = Switch::off;
  // 12 is dropped by its switch, 1 and 21 lie outside the levels that have an entry.
  for (const int level : {12, 1, 21}) {
    activities.vipIcon = level;
    create();
    EXPECT_TRUE(entries().empty());
  }
  activities.vipIcon = -1;
  EXPECT_EQ(tabOf("首充礼包"), 2);
  // The forms take precedence in turn: an expired year card displaces the first recharge, and an
  // expired month card displaces the year card, which is still expired then.
  userModel::sceneData().yearOvertime = 0;
  EXPECT_EQ(tabOf("年卡福利"), 13);
  userModel::sceneData().monthOvertime = 0;
  EXPECT_EQ(tabOf("月卡福利"), 3);
}

TEST_F(EntryTaps, TheReturnWelfareRefreshesTheBarWhenItCloses) {
  show({"active.sundryView:1"});
  tap("回归福利");
  activities.open.clear();
  // Calls the callback that came with the request, as the closing screen would; the gate was
  // closed in between, so the refresh has to drop the entry.
  activities.params.onComplete();
  EXPECT_TRUE(entries().empty());
}

TEST_F(EntryTaps, OutsideEntriesOpenWebPages) {
  runtimeData::data().routeData.slot("other").set("facebookUrl", "https://example.test/page");
  schedule(20, runOf(3));
  // 41 and 42 are running and 43 starts in 50 seconds, so the web activity has to pick 42, the
  // last one under way.
  for (const ActivityTime& run : {runOf(41), runOf(42), runOf(43, now() + 50)}) schedule(22, run);
  runtimeData::data().BbsState = true;
  Value all = settings::all();
  all.slot("sdk")
      .set("webActivityUrl", "https://example.test/")
      .set("forumUrl", "https://example.test/forum");
  settings::set(all);
  create();
  for (const char* label : {"FB", "春节", "网页活动"}) tap(label);
  // Two entries carry the same label and are tapped by number; together they add one page to the
  // list.
  walk("tap \"社区\" 1\nwait 300\ntap \"社区\" 2\nwait 300");  // the channel has no forum page of its own
  // The jump leads to the same web activity as the entry, hence the second 42 at the end.
  sdk::reportJump("WY");
  const std::vector<std::string> pages{"https://example.test/page", "https://example.test/0204hk",
                                       "https://example.test/42", "https://example.test/forum",
                                       "https://example.test/42"};
  EXPECT_EQ(native::host().openedUrls, pages);
}

}  // namespace
