/*
 * Checks which stored value, server flag or running activity lights the red dot of an entry, and
 * what puts it out again. The tests put runs, flags and records into the shared player data and
 * storage, then ask isRed, which refreshes the bar before it looks. Since a newly noticed run can
 * light a dot through its RedPoint record, some tests clear that record after a refresh, so that
 * the flag under test is the remaining cause. Times are relative to the game clock, which the
 * scripts move forward.
 */
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "entryBarTest.hpp"
#include "gamelib/player/redPoint.hpp"

namespace {

using storageData::tUserPerData;

class EntryDots : public EntryBarTest {
 protected:
  static Value& flags() { return userModel::sceneData().isAddRed; }
  // Key of a player's own part in the storage tables below, made of area and user id; a record
  // written under another key would not count for this player.
  static std::string playerKey() { return concat(runtimeData::data().areaType, userModel::data().userID); }
};

TEST_F(EntryDots, EachSourceLightsItsEntry) {
  activities.isAllOpen = true;
  activities.vipIcon = -1;
  PlayerData& player = userModel::data();
  player.backReward.set(3, Value::list({1, 0}));
  // This flag works the other way round: 1 keeps the first recharge entry dark, and the source
  // below lights it by setting 0.
  flags().set(20, 1);
  player.RMB = userModel::sceneData().rmbBagVipExp + 6;
  tUserPerData().set("regressionTodayTime", now() + 100).set("luckyBuyRed", Value::fromJson("[[0,1],[]]"));
  storageData::data().slot("isFirstFund").set(playerKey(), 1);
  storageData::data().set("limitWelfareRed", Value::list());
  storageData::data().slot("limitWelfareTabRed").set(playerKey(), Value::list({now() + 99, now() + 99}));
  player.newRedInfo = {{9, {{426, 1}, {428, 1}}}};
  // The run begins in 600 seconds. Its flag in newRedInfo is set already, so the dot has to stay
  // dark until the start.
  schedule(9, runOf(428, now() + 600));
  RedPoint("deadRisingView").clear();  // the home screen of the login saw the stand-in's own run
  create();

  // The sources run in this order and nothing is undone between them. The one that moves the clock
  // stands last, because the times set for the others would no longer hold after it.
  const std::pair<const char*, Callback> sources[] = {
      {"个人冲榜", [&] { activities.runs = {runOf(1, now() + 600), runOf(2)}; }},
      {"跨服赛马",
       [] {
         for (const int64_t start : {now() - 100, now() + 9000}) schedule(9, runOf(417, start));
       }},
      {"限时奖励", [] { flags().set(13, 1); }},
      {"首充礼包", [] { flags().set(20, 0); }},
      {"梁山五义", [&] { activities.red.insert("active.recruitingView:14"); }},
      {"百官宴", [&] { player.newRedInfo[26][1] = 1; }},
      {"联盟割据", [&] { player.landExpandFightID.set(2, 77); }},
      {"雀神争霸赛", [] { tUserPerData().slot("mahjongData").set("exTeam", 2); }},
      {"应天书院", [] { tUserPerData().slot("yingtianData").set("award", 1); }},
      {"重归仕途", [] { tUserPerData().set("regressionTodayTime", now()); }},
      {"开服基金", [] { storageData::data().set("isFirstFund", Value::list()); }},
      {"幸运锦鲤", [] { tUserPerData().slot("luckyBuyRed").slot(2).set(3, Value::list({now() - 1, 0})); }},
      {"限时福利",
       [] { storageData::data().slot("limitWelfareRed").slot(playerKey()).slot(2).set("isRed", true); }},
      {"僵尸入侵",
       [&] {
         walk("clock +600");
         // The refresh lets the bar notice the started run; clearing the record afterwards leaves
         // the flag for 428 to light the dot.
         bar.refresh();
         RedPoint("deadRisingView").clear();
       }},
  };
  // The dark check before each source matters: without it, a dot lit by an earlier source would
  // pass unnoticed.
  for (const auto& [label, light] : sources) {
    EXPECT_FALSE(isRed(label)) << label;
    light();
    EXPECT_TRUE(isRed(label)) << label;
  }
}

TEST_F(EntryDots, AwardFlagsWaitForTheSettlementAndTheVote) {
  // Play ended 50 seconds ago and settling takes 100, so the run has 50 seconds of settlement
  // left.
  activities.runs = {runOf(1, now() - 1050)};
  schedule(16, activities.runs[0]);
  userModel::data().mvpVoteConfig = Value::list({1, 24});
  flags().set(28, 1).set(30, 1);
  show({"active.allianceRankView", "map.horseRaceView"});
  const auto dotsAfter = [&](int seconds) {
    walk(concat("clock +", seconds));
    bar.refresh();
    for (const char* record : {"2001", "createHorseRaceView"}) RedPoint(record).clear();
    return std::pair(isRed("联盟冲榜"), isRed("赛马"));
  };
  EXPECT_EQ(dotsAfter(1), std::pair(false, false));
  // The horse race has settled by now. The alliance entry also waits for the 24 hours of the vote:
  // 50 + 86400 = 86450 seconds, which falls between this step at 86401 and the next at 86461.
  EXPECT_EQ(dotsAfter(24 * 3600), std::pair(false, true));
  EXPECT_EQ(dotsAfter(60), std::pair(true, true));
  EXPECT_EQ(dotsAfter(20000), std::pair(false, true));
  // Nothing but the switch changes here, so it was the timing of the vote, not the award flag,
  // that kept the dot dark.
  userModel::data().isOpenMvpVote = Switch::off;
  EXPECT_TRUE(isRed("联盟冲榜"));
}

TEST_F(EntryDots, ASettlingYamenContestHidesTheDotOfAllContests) {
  activities.runs = {runOf(201), runOf(202, now() - 1050)};
  show({"active.multiNewListRankView"});
  EXPECT_TRUE(isRed("跨服活动"));
  // 201 is still in play and lit the entry a moment ago, but a settling 409 outweighs it; the
  // settling 202 did not.
  activities.runs.push_back(runOf(409, now() - 1050));
  EXPECT_FALSE(isRed("跨服活动"));
}

TEST_F(EntryDots, TheDebateLightsAgainOnEachRoundDay) {
  schedule(9, runOf(416));
  show({"active.refuteView"});
  tap("舌战群儒");
  EXPECT_FALSE(isRed("舌战群儒"));
  const RedPoint record("refuteView");
  // Slot 5 holds windows of start and end, slot 6 a time. 60 seconds back lies before the first
  // window's end, 50 seconds back, and lights the dot; 40 seconds back lies after it and does not.
  // The second window is still ahead and has no effect.
  record.set(5, Value::list({Value::list({now() - 90, now() - 50}), Value::list({now() + 10, now() + 50})}));
  record.set(6, now() - 60);
  EXPECT_TRUE(isRed("舌战群儒"));
  record.set(6, now() - 40);
  EXPECT_FALSE(isRed("舌战群儒"));
}

TEST_F(EntryDots, EachSkinLaunchRemembersItsOwnVisit) {
  activities.launches = {{{"activeID", 1}, {"iStart", 500}, {"title", "霓裳羽衣"}},
                         {{"activeID", 2}, {"iStart", 600}, {"title", "金甲战袍"}}};
  activities.newestWindow = 700;
  show({"active.launchSkinView:1", "active.launchSkinView:2"});
  tap("霓裳羽衣");
  EXPECT_EQ(activities.params["activeConfig"], activities.launches[0]);
  // The visited launch stores its iStart and the newest window, 500 and 700; the other keeps
  // zeros. Raising the window to 800 therefore relights the visited one.
  EXPECT_EQ(tUserPerData()["launchSkin"], Value::fromJson(R"({"1": [500, 700], "2": [0, 0]})"));
  EXPECT_FALSE(isRed("霓裳羽衣"));
  EXPECT_TRUE(isRed("金甲战袍"));
  activities.newestWindow = 800;
  EXPECT_TRUE(isRed("霓裳羽衣"));
}

}  // namespace
