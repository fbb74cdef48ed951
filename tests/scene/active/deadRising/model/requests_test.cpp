#include "data/runtimeData.hpp"
#include "data/serverData.hpp"
#include "model/userModel.hpp"
#include "scene/active/deadRising/model/deadRisingViewModel.hpp"
#include "server/analytics.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace deadRising {
namespace {

// The model against the stand-in, or against the answers a test scripts.
class DeadRisingRequests : public GameTest {
 protected:
  DeadRisingRequests() { walk("login"); }

  // Call this before sending the request with that code, as the answer must be in place when the
  // request goes out.
  void answer(const std::string& code, const std::string& json) { walk("reply " + code + " " + json); }
  void settle() { walk("wait 50"); }

  // Runs the entry chain for the type, which maps its answers before it opens the scene.
  void enter(int type) {
    SceneParams params;
    params.values.set("openType", type);
    bool isEntered = false;
    // The callback holds a reference to a local variable, so the answer has to arrive in the
    // settle below, before this method returns.
    model->reqEnter(params, [&](const Value&) { isEntered = true; });
    settle();
    // A failed ASSERT leaves this helper alone; the calling test goes on with its next line.
    ASSERT_TRUE(isEntered);
  }

  std::shared_ptr<DeadRisingViewModel> model = std::make_shared<DeadRisingViewModel>();
  // Not reset between requests: a test that compares it has to reckon with each earlier use of
  // counted.
  int calls = 0;
  Callback counted = [this] { ++calls; };
};

TEST_F(DeadRisingRequests, TheEntryChainMapsBothCampTypesOnOneInstance) {
  // The first entry sends 429 for server camps, the second 428 for alliance camps. Both use the
  // same model, so the second one has to replace the flag and the zombie names that the first one
  // left.
  enter(serverCamps);
  walk(R"(expect sent 200500 {"rankType": 429})");
  walk(R"(expect sent 330000_GC {"hasVoucher": 1, "rankType": 429})");
  walk(R"(expect sent 000001_GC {"rankType": 429})");
  EXPECT_TRUE(model->isServerCamps);
  EXPECT_EQ(model->getZombieNameByType(1), "怒 ·小僵尸");
  EXPECT_EQ(model->areaID, 72);
  EXPECT_EQ(userModel::data().isPlayer, 1);

  enter(allianceCamps);
  walk(R"(expect sent 000001_GC {"rankType": 428})");
  EXPECT_FALSE(model->isServerCamps);
  EXPECT_EQ(model->getZombieNameByType(5), "鬼王");
  EXPECT_EQ(model->deadViewInfo.kind(1).walkSeconds, 1200);
  EXPECT_EQ(model->activeTimeConfig.smallType, allianceCamps);
  EXPECT_EQ(dispatchPropID(1, model->isServerCamps), 3370);

  enter(allianceCamps);
  walk("expect not sent 000001_GC");  // the cached configuration has that version
  EXPECT_EQ(model->deadViewInfo.kind(1).walkSeconds, 1200) << "the cached record is not rewritten twice";
}

TEST_F(DeadRisingRequests, TheDefendMapFightsAndDispatchesAgainstTheStandIn) {
  enter(allianceCamps);
  // Set before the map is requested, so that the waves due by half past twelve are already part of
  // the answer.
  walk("clock 12:30");
  model->reqEnterdefendMap(counted);
  settle();
  ASSERT_EQ(calls, 1);
  ASSERT_FALSE(model->defendMap.zombies.empty()) << "the morning's waves are on the map";
  EXPECT_FALSE(model->tOtherRank.empty());

  // A copy and not a reference, because the fight and the later requests change the list that
  // holds this row.
  const Zombie target = model->defendMap.zombies.front();
  model->reqFightView(target.id, counted);
  settle();
  EXPECT_GT(model->fight.hpFull, 0);
  const int servantID = model->getServantOrder().front().servantID;
  // Starts as true, so that the check for false below also proves that the callback ran.
  bool changedWelfare = true;
  model->reqStartFight(target.id, target.kind, servantID,
                       [&](bool welfare, DispatchGain) { changedWelfare = welfare; }, {});
  settle();
  EXPECT_FALSE(changedWelfare);
  EXPECT_GT(model->fight.damage, 0);
  EXPECT_DOUBLE_EQ(model->defendMap.zombies.front().hp, model->fight.hpLeft)
      << "the map's row shows what is left";
  // The servant has just fought and cannot fight again until restored. Restoring costs one prop
  // 71, which is why the number of tokens is read before the request and compared with one less
  // after it.
  EXPECT_EQ(model->isCanFight(servantID), boss::ServantState::restorable);
  const int64_t tokens = userModel::propNumber(71);
  model->reqRestoreServant(servantID, counted);
  settle();
  EXPECT_EQ(userModel::propNumber(71), tokens - 1);
  EXPECT_EQ(model->isCanFight(servantID), boss::ServantState::free);

  model->reqEnterDeployView(counted);
  settle();
  const std::vector<CampRow> others = model->getNoSelfAllianceOrAreaMsg();
  ASSERT_FALSE(others.empty());
  // The chosen camp becomes the target of the attack map, and the dispatch further down goes to
  // that map. This request must therefore have settled first.
  model->reqEnterAttackMap(others.front(), counted);
  settle();
  // Map size and prop number are both read before the dispatch, which has to add exactly one
  // zombie and take exactly one prop 3370, the prop that dispatchPropID gives for kind 1 in
  // alliance camps.
  const size_t before = model->attackView.map.zombies.size();
  const int64_t props = userModel::propNumber(3370);
  std::optional<Diff> dispatched;
  model->reqThrowZombie(1, 1, 2, [&](std::optional<Diff> diff) { dispatched = diff; });
  settle();
  ASSERT_TRUE(dispatched.has_value()) << "alliance camps poll: the new zombie comes back at once";
  EXPECT_EQ(dispatched->added.size(), 1u);
  EXPECT_EQ(model->attackView.map.zombies.size(), before + 1);
  EXPECT_EQ(userModel::propNumber(3370), props - 1);
  // Counts the own zombies afresh and compares that with the stored counts. Had the enemy map's
  // answer been counted into the own map, the two would differ.
  EXPECT_EQ(model->defendMap.counts, model->march().count(model->defendMap.zombies))
      << "an enemy map's counts never stand in for the own map's";

  // Filled at first, so that an empty result can only come from the callback. The sync sends
  // nothing new because the md5 kept from the dispatch still matches.
  std::optional<Diff> synced = Diff{};
  model->reqRefreshZombie(Side::attack, [&](std::optional<Diff> diff) { synced = diff; });
  settle();
  EXPECT_FALSE(synced.has_value()) << "the dispatch answer gave the map's md5";
}

TEST_F(DeadRisingRequests, AnUnchangedSyncChangesNothingAndAPartialGateReportAsksForOne) {
  enter(allianceCamps);
  model->defendMap = {.zombies = {{7, 1, 100, 50}, {9, 1, 100, 50}}, .md5 = "abc", .gateHP = 900};
  // The answer carries the md5 the map already has, so the rest of it must be ignored: the gate
  // stays at 900 and not 5, both zombies stay although npcInfo is empty, and the buff entry [1,
  // 50] leaves buffs[0] at 0.
  answer("330007_GC", R"({"md5": "abc", "blood": [5], "npcInfo": [], "buffInfo": [[1, 50]]})");
  std::optional<Diff> synced = Diff{};
  model->reqRefreshZombie(Side::defend, [&](std::optional<Diff> diff) { synced = diff; });
  settle();
  EXPECT_FALSE(synced.has_value());
  EXPECT_EQ(model->defendMap.gateHP, 900);
  EXPECT_EQ(model->defendMap.zombies.size(), 2u);
  EXPECT_DOUBLE_EQ(model->defendMap.buffs[0], 0);

  // Two zombies are reported at the gate, but the answer confirms zombie 7 alone. That makes the
  // report a mismatch with one hit, and no row is taken off the map, while the gate still drops to
  // 400. In myRank, -1 turns into the text for an unranked player and 3 into a camp rank of 3.
  answer("330005_GC", R"({"attackResult": [7], "blood": [400], "myRank": [-1, 3]})");
  GateReport report;
  model->reqCrashDoor(model->defendMap.zombies, Side::defend, [&](const GateReport& got) { report = got; });
  settle();
  EXPECT_TRUE(report.isMismatch);
  EXPECT_EQ(report.hits, 1);
  EXPECT_TRUE(report.diff.removed.empty());
  EXPECT_EQ(model->defendMap.gateHP, 400) << "the gate is updated nevertheless";
  EXPECT_EQ(model->defendMap.zombies.size(), 2u);
  EXPECT_EQ(model->myInfo.personal.text(), "暂无排名");
  EXPECT_EQ(model->myInfo.camp, Rank(3));
}

TEST_F(DeadRisingRequests, TheStripHearsOfAReloadedListAndOfAMoveOfTheOwnGateAlone) {
  enter(allianceCamps);
  const Node strip = newGroup();
  int heard = 0;
  model->onChange(strip, Topic::ranks, [&] { ++heard; });
  model->defendMap = {.md5 = "abc", .gateHP = 900};
  model->attackView = {.map = {.md5 = "abc", .gateHP = 900}, .camp = {9100, 1}};
  // The cases run in order on the same maps. The first sends a gate of 800 under the old md5 and
  // is skipped, so in the second the gate of 900 is no move. The third takes it from 900 to 800
  // and is heard once. In the last the enemy gate falls from 900 to 700, which the strip must not
  // hear of.
  const struct {
    Side side;
    const char* md5;
    int gate;
    int heard;
  } cases[] = {
      {Side::defend, "abc", 800, 0},  // unchanged: nothing is read
      {Side::defend, "new", 900, 0},
      {Side::defend, "newer", 800, 1},
      {Side::attack, "new", 700, 0},
  };
  for (const auto& [side, md5, gate, expected] : cases) {
    heard = 0;
    // The answer is joined from pieces so that md5 and gate vary by case; the empty lists keep
    // zombies and buffs out of the picture.
    answer("330007_GC",
           concat(R"({"md5": ")", md5, R"(", "blood": [)", gate, R"(], "npcInfo": [], "buffInfo": []})"));
    model->reqRefreshZombie(side, [](std::optional<Diff>) {});
    settle();
    EXPECT_EQ(heard, expected) << md5 << " " << gate;
  }
  heard = 0;
  // Even without a completion callback a reloaded list has to reach the listeners, since the
  // notice comes from the model and not from the caller.
  model->reqRankList(2, {});
  settle();
  EXPECT_EQ(heard, 1);

  int news = 0;
  model->onChange(strip, Topic::defenceNews, [&] { ++news; });
  // Reading the news clears the mark, from 3 to 0, and tells the listeners of its own topic once,
  // however high the mark was.
  model->isShowDefendViewRed = 3;
  model->readDefenceNews();
  EXPECT_EQ(news, 1);
  EXPECT_EQ(model->isShowDefendViewRed, 0);
}

TEST_F(DeadRisingRequests, AnEnemyMapsSyncLeavesTheOwnCountsThatLeavingStores) {
  enter(allianceCamps);
  const int64_t now = timelib::getCurTime();
  model->defendMap = {.zombies = {{1, 1, now + 600, 50}, {2, 2, now + 600, 50}}, .md5 = "own"};
  // Assigning a whole map leaves its counts empty, so they are computed here the way the model
  // does it, before the enemy's sync gets a chance to disturb them.
  model->defendMap.counts = model->march().count(model->defendMap.zombies);
  model->attackView = {.map = {.md5 = "old"}, .camp = {9100, 1}};
  // Three zombies of kind 5 arrive for the enemy map under a new md5. They must show as {0, 0, 0,
  // 0, 3} there, while the own map keeps {1, 1, 0, 0, 0} for its one zombie each of kinds 1 and 2.
  // The own counts are the ones that storeZombieNum has to write to memory.
  answer("330007_GC",
         concat(R"({"md5": "new", "blood": [800], "buffInfo": [], "npcInfo": [)", R"([5, 5, )", now + 900,
                R"(, 10], [6, 5, )", now + 900, R"(, 10], [7, 5, )", now + 900, R"(, 10]]})"));
  model->reqRefreshZombie(Side::attack, [](std::optional<Diff>) {});
  settle();
  EXPECT_EQ(model->attackView.map.counts.kinds, (std::array<int, 5>{0, 0, 0, 0, 3}));
  EXPECT_EQ(model->defendMap.counts.kinds, (std::array<int, 5>{1, 1, 0, 0, 0}));
  model->storeZombieNum();
  EXPECT_EQ(model->memory().tZombieNum, (std::array<int64_t, 5>{1, 1, 0, 0, 0}));
}

TEST_F(DeadRisingRequests, AKillByThePlayerFillsTheFreeDispatchesAndAnotherPlayersKillPaysOnlyTheHit) {
  enter(allianceCamps);
  const int64_t me = userModel::data().userID, area = runtimeData::data().areaType;
  // The npc part names the killer by user and area. With the player's own two values the answer
  // reads as a kill by the player; the 30 and 20 in info are the score and the points of the hit.
  const std::string mine = concat(R"({"info": [[], 30, 20, 5000], "npc": [0, 9000, )", me, ", ", area,
                                  R"(, "", "我", 1], "servant": [], "damageRank": []})");
  struct Case {
    int64_t held;
    DispatchGain gain;
    int64_t after;
  };
  // Each own kill adds one free dispatch up to 99. From 97 it goes to 98 and is gained, from 98 to
  // 99 it also reports the cap as reached, and at 99 it stays and reports atCap.
  for (const Case& c : {Case{97, DispatchGain::gained, 98},
                        {98, DispatchGain::capReached, 99},
                        {99, DispatchGain::atCap, 99}}) {
    model->tHaveZombieProps[0] = c.held;
    const int64_t score = model->myInfo.score;
    answer("330014_GC", mine);
    // No case expects none, so a callback that does not run fails the comparison.
    DispatchGain gain = DispatchGain::none;
    model->reqStartFight(5, 1, 1, [&](bool, DispatchGain got) { gain = got; }, {});
    settle();
    EXPECT_EQ(gain, c.gain) << c.held;
    EXPECT_EQ(model->tHaveZombieProps[0], c.after);
    EXPECT_TRUE(model->isMyKill);
    // An own kill pays twice: the 30 for the hit and the configured score for killing that kind of
    // zombie.
    EXPECT_EQ(model->myInfo.score, score + 30 + model->deadViewInfo.kind(1).killScore);
  }

  const int64_t score = model->myInfo.score, points = model->surplusIntegral;
  // Now the killer is user 4 of area 2. The hit still pays its 30 score and 20 points, but the
  // kill score and the free dispatch stay out.
  answer("330014_GC",
         R"({"info": [[], 30, 20, 5000], "npc": [0, 9000, 4, 2, "", "别人", 1], "servant": []})");
  // Starts as gained, so that none has to come from the callback.
  DispatchGain gain = DispatchGain::gained;
  model->reqStartFight(5, 1, 1, [&](bool, DispatchGain got) { gain = got; }, {});
  settle();
  EXPECT_EQ(gain, DispatchGain::none);
  EXPECT_FALSE(model->isMyKill);
  EXPECT_EQ(model->myInfo.score, score + 30);
  EXPECT_EQ(model->surplusIntegral, points + 20);
}

TEST_F(DeadRisingRequests, ARefusedFightShowsItsMessageAndClosesTheFight) {
  enter(allianceCamps);
  answer("330014_GC", R"({"stat": -7, "msg": "该僵尸已被击杀"})");
  bool closed = false, fought = false;
  const int64_t score = model->myInfo.score;
  // With stat -7 the closing callback takes the place of the result callback, so exactly one of
  // the two flags may change. The score is compared as well, since a refused fight must not pay.
  model->reqStartFight(5, 1, 1, [&](bool, DispatchGain) { fought = true; }, [&] { closed = true; });
  walk("wait 50\nexpect text \"该僵尸已被击杀\"\ntap \"确定\"");
  EXPECT_TRUE(closed);
  EXPECT_FALSE(fought);
  EXPECT_EQ(model->myInfo.score, score);

  // Any other failure hands the fight view back its touch, and keeps the fight open.
  closed = false;
  answer("330014_GC", R"({"stat": 0, "msg": "请求失败"})");
  // The last argument is the callback for this kind of failure. It has to run once, while neither
  // the result nor the closing callback may run.
  model->reqStartFight(5, 1, 1, [&](bool, DispatchGain) { fought = true; }, [&] { closed = true; }, counted);
  walk("wait 50\nexpect text \"请求失败\"\ntap \"确定\"\nwait 300");
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(closed);
  EXPECT_FALSE(fought);
  EXPECT_EQ(model->myInfo.score, score);
}

TEST_F(DeadRisingRequests, PurchasesCountFromTheFirstAndClaimsSendTheirRewardType) {
  enter(allianceCamps);
  // The first number in info becomes the player's gold, 777. Item 3 has no purchases on record
  // yet, and the first one must count as 1, not be lost for want of an entry.
  answer("330016_GC", R"({"info": [777, [[2, 3370, 0, 1]], 0]})");
  model->reqShopBuy(3, 80, counted);
  settle();
  EXPECT_EQ(model->getBuyPropNum(3), 1);
  EXPECT_EQ(userModel::data().gold, 777);
  // The reward list is empty this time, yet the purchase still counts: the number for item 3 goes
  // from 1 to 2.
  answer("330016_GC", R"({"info": [700, [], 0]})");
  model->reqShopBuy(3, 80, counted);
  settle();
  EXPECT_EQ(model->getBuyPropNum(3), 2);

  struct Case {
    bool isArea;
    int rankType, rewardType;
  };
  // The reward type sent depends on both values: rank type 2 goes out as 4 for alliance camps and
  // as 1 for server camps, whereas rank type 1 goes out as 2 for both.
  for (const Case& c : {Case{false, 2, 4}, {true, 2, 1}, {false, 1, 2}, {true, 1, 2}}) {
    // Setting the flag is enough to switch the camp type for a claim, so no new entry is needed
    // between the cases.
    model->isServerCamps = c.isArea;
    answer("200502", R"({"reward": [], "info": [4]})");
    model->reqGetAward(c.rankType, [](const Awards&) {});
    settle();
    walk(concat(R"(expect sent 200502 {"rewardType": )", c.rewardType, "}"));
    // After a claim the state of that rank must read 0, so the same award is not offered again.
    EXPECT_EQ(model->rankState(0, c.rankType), 0);
  }
}

TEST_F(DeadRisingRequests, TheStripShowsFiveRowsWithTheOwnOneAndServerCampsAlwaysShowTheirs) {
  enter(allianceCamps);
  model->myInfo.camp = Rank(7);
  model->tOtherRank.clear();
  EXPECT_TRUE(model->getMainRankData(1).empty()) << "alliance camps with an empty list";
  // Seven rows with scores falling from 999 to 993. The last one carries the own camp's key, in
  // line with the rank of 7 set above.
  for (int at = 1; at <= 7; ++at)
    model->tOtherRank.push_back({"盟", {at == 7 ? model->allianceID : 100 + at, model->areaType}, 1000 - at});
  // The own camp is seventh and would be cut off by a limit of five. It takes the last of the five
  // rows instead, and shows its true place 7 and not 5.
  std::vector<SiegeRankRow> rows = model->getMainRankData(1);
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows.back().key, model->ownCamp());
  EXPECT_EQ(rows.back().place, Rank(7));

  // Changes the camp type on the same model. Server camps have to show their own row even with an
  // empty list, and a rank without a number then reads 10000+.
  model->isArea(serverCamps);
  model->tOtherRank.clear();
  model->myInfo.camp = Rank::from("暂无排名");
  rows = model->getMainRankData(1);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows.front().place.text(), "10000+");
}

TEST_F(DeadRisingRequests, AnAwardNeedsANumericRankWithinTheLastTier) {
  enter(allianceCamps);
  // The lowest rank that still earns a reward is the edge: that rank gives 1, the one after it
  // gives 2. An unranked player has no number to compare and gets 2 as well.
  const int lowest = int(model->deadViewInfo.lowestRewarded(false));
  model->tAwardState = {0, 0};
  for (const auto& [rank, answer] :
       {std::pair{Rank(lowest), 1}, {Rank(lowest + 1), 2}, {Rank::from("暂无排名"), 2}}) {
    model->myInfo.personal = rank;
    EXPECT_EQ(model->checkInRankByRankType(0, 1), answer) << rank.text();
  }
  // Rank 1 would earn the award, but the second slot of tAwardState is now 1, for which rankState
  // gives 0, the same as after a claim. The check must then answer 2 in spite of the rank.
  model->myInfo.personal = Rank(1);
  model->tAwardState = {0, 1};
  EXPECT_EQ(model->rankState(0, 1), 0);
  EXPECT_EQ(model->checkInRankByRankType(0, 1), 2);
}

TEST_F(DeadRisingRequests, AnEarlyEndIsOverAtOnceWithAShortSettlement) {
  enter(allianceCamps);
  // The second number in info is 1 here and 0 in the next test, and it is what makes the run end
  // early.
  model->mapEntry(Value::fromJson(R"({"info": [1, 1, "风雨楼", 9001, 500], "myRank": [3, 2]})"));
  model->activeTimeConfig.computeTime = 300;
  // An end 310 seconds back plus a settlement of 300 lies 10 seconds in the past, so the window is
  // over at once and does not pass through settling.
  EXPECT_EQ(model->iActiveEarlyEndTime, timelib::getCurTime() - 310);
  EXPECT_EQ(model->getTimeStatus().status, boss::Window::over);
}

TEST_F(DeadRisingRequests, ARecordWithoutHoursOrSettlementOpensFromTenToTwentyTwoEverywhere) {
  enter(allianceCamps);
  const int64_t midnight = timelib::get24Sec(), hour = 3600;
  // The run reaches 48 hours to either side of midnight, so at the times below the hours of the
  // day alone decide. The record names neither hours nor a settlement time, which leaves the
  // defaults to apply, among them the 300 seconds checked below.
  serverData::setTable(
      "activeTime",
      Value::fromJson(concat(R"({"9": {"activeDetail": [{"smallType": 428, "iStart": )", midnight - 72 * hour,
                             R"(, "aStart": )", midnight - 48 * hour, R"(, "aEnd": )", midnight + 48 * hour,
                             R"(, "iEnd": )", midnight + 72 * hour, "}]}}")));
  model->mapEntry(Value::fromJson(R"({"info": [1, 0, "风雨楼", 9001, 500], "myRank": [3, 2]})"));
  EXPECT_EQ(model->activeTimeConfig.computeTime, 300);
  // The times belong to the day that begins 24 hours before midnight: 14 hours and one second
  // before its end is 09:59:59, 13 hours before is 11:00 and one hour before is 23:00.
  const struct {
    int64_t at;
    boss::Window status;
  } cases[] = {{midnight - 14 * hour - 1, boss::Window::beforeHours},
               {midnight - 13 * hour, boss::Window::open},
               {midnight - 1 * hour, boss::Window::afterHours}};
  for (const auto& [at, status] : cases) {
    timelib::setCurTime(at);
    EXPECT_EQ(model->getTimeStatus().status, status) << at - (midnight - 24 * hour);
  }
}

TEST_F(DeadRisingRequests, ATypeIsOpenFromItsPreviewThroughTheLastSecondOfClaimingInAnyOfItsRuns) {
  // Alliance camps have two runs, with the one run of server camps between them. A search that
  // stopped at the first record of a type would miss the run from 8000 to 9500.
  serverData::setTable("activeTime", Value::fromJson(R"({"9": {"activeDetail": [
      {"smallType": 428, "iStart": 1000, "aStart": 2000, "aEnd": 3000, "iEnd": 4000},
      {"smallType": 428, "iStart": 8000, "aStart": 8500, "aEnd": 9000, "iEnd": 9500},
      {"smallType": 429, "iStart": 5000, "aStart": 5500, "aEnd": 6000, "iEnd": 7000}]}})"));
  // Both ends belong to the run: 1000 and 4000 are open, 999 and 4001 are closed. The gap from
  // 4001 to 4999 is closed for both types.
  const struct {
    int64_t at;
    bool alliances, servers;
  } cases[] = {{999, false, false}, {1000, true, false}, {4000, true, false},  {4001, false, false},
               {5000, false, true}, {7000, false, true}, {7001, false, false}, {8000, true, false},
               {9500, true, false}, {9501, false, false}};
  for (const auto& [at, alliances, servers] : cases) {
    timelib::setCurTime(at);
    EXPECT_EQ(model->getIsOpen(allianceCamps), alliances) << at;
    EXPECT_EQ(model->getIsOpen(serverCamps), servers) << at;
  }
}

TEST_F(DeadRisingRequests, TheStoredCountsStayWithinARunAndResetForANewOne) {
  enter(allianceCamps);
  // Five different numbers, so that a mixed-up order would show as well as a reset.
  model->defendMap.counts.kinds = {1, 2, 3, 4, 5};
  model->storeZombieNum();
  enter(allianceCamps);
  EXPECT_EQ(model->memory().tZombieNum, (std::array<int64_t, 5>{1, 2, 3, 4, 5}));
  // One day later the start no longer matches the stored run. That alone has to set the five
  // stored counts back to zero, since the record given to mapConfig is empty.
  model->activeTimeConfig.iStart += 86400;
  model->mapConfig(Value::record());
  EXPECT_EQ(model->memory().tZombieNum, (std::array<int64_t, 5>{}));
}

TEST_F(DeadRisingRequests, TheRulesCarryTheConfiguredCaps) {
  enter(allianceCamps);
  // The texts are built for the camp type entered, so the first rule has to speak of alliances.
  // The 300 in the last rule is a configured cap filled into the sentence.
  const RuleTexts rules = model->ruleExtract();
  ASSERT_EQ(rules.size(), 12u);
  EXPECT_EQ(rules[0].label, "活动说明： ");
  EXPECT_NE(rules[0].text.find("联盟"), std::string::npos);
  EXPECT_NE(rules[0].text.find("守城令"), std::string::npos);
  EXPECT_EQ(rules[11].text, "5.当敌方地图僵尸数量达到300只上限时，无法对其进行僵尸派遣。");
  EXPECT_EQ(model->getZombieEffectByType(3), "全体僵尸血量+10%");
  EXPECT_EQ(model->getZombiePropEffectByType(1), "移速快");
  EXPECT_EQ(model->getDoorImgPathBgHp(1, Side::attack).path,
            "assets/newImage/scene/deadRising/bg/imghouse_fire2.png");
  EXPECT_EQ(model->getDoorImgPathBgHp(0, Side::defend).state, 3);
}

}  // namespace
}  // namespace deadRising

namespace deadRising {
namespace {

TEST_F(DeadRisingRequests, AllianceCampsVoteThroughTheContestsMvpAndTalliesAreKeptByMember) {
  enter(allianceCamps);
  Value members;
  // The member list is copied out through a reference, so the answer must settle before it is
  // looked at.
  model->reqAllianceVote([&](const Value& answer) { members = answer["groupInfo"]; });
  settle();
  EXPECT_FALSE(members.empty());

  // Each row of voteInfo gives member, votes and order: [32, 5, 1] is five votes for member 32,
  // and [33, 2, 3] puts member 33 third. The tallies are looked up by member, so the position of a
  // row in the answer does not matter.
  answer("330003_GC",
         R"({"voteInfo": [0, [[31, 2, 9], [32, 5, 1], [33, 2, 3]]], "groupInfo": [], "notice": []})");
  model->reqVote(32, [](const Value&) {});
  settle();
  walk(R"(expect sent 330003_GC {"mvpUserID": 32})");
  ASSERT_EQ(model->mvpVoteData.size(), 3u);
  EXPECT_EQ(model->mvpVoteData.at(32).votes, 5);
  EXPECT_EQ(model->mvpVoteData.at(33).order, 3);
}

}  // namespace
}  // namespace deadRising

namespace deadRising {
namespace {

TEST_F(DeadRisingRequests, AMapPushChangesOnlyTheMapOfItsOwnCamp) {
  enter(serverCamps);
  const int64_t area = model->areaType, now = timelib::getCurTime();
  model->defendMap = {.zombies = {{1, 1, now + 600, 50}}};
  // The enemy camp is area + 1 and the own one is area, so a push for area + 2 fits neither map.
  model->attackView = {.camp = {0, area + 1}};
  // Builds a push with one zombie of kind 2 and leaves only area and status to the caller, so a
  // refused push differs from the accepted one in nothing but these and the side.
  const auto push = [&](int64_t pushArea, int status) {
    return Value{
        {"NpcStatus", status},
        {"BuffDic", Value{{"2", 20}}},
        {"NpcDataList", Value::list({Value{{"NpcID", 8}, {"NpcType", 2}, {"ArrivalTime", now + 900}}})},
        {"GroupAreaType", pushArea},
        {"GroupID", 0}};
  };
  EXPECT_FALSE(model->LongConnectHandleZombie(push(area + 2, 1), Side::attack)) << "another camp's push";
  EXPECT_FALSE(model->LongConnectHandleZombie(push(area, 5), Side::defend)) << "a gate event";
  // This push fits the own camp: zombie 8 joins zombie 1, and the count for kind 2, at index 1,
  // becomes 1. The enemy map must still be empty afterwards.
  const std::optional<Diff> diff = model->LongConnectHandleZombie(push(area, 1), Side::defend);
  ASSERT_TRUE(diff);
  EXPECT_EQ(diff->added.size(), 1u);
  EXPECT_EQ(model->defendMap.zombies.size(), 2u);
  EXPECT_EQ(model->defendMap.counts.kinds[1], 1);
  EXPECT_TRUE(model->attackView.map.zombies.empty());
}

}  // namespace
}  // namespace deadRising

namespace deadRising {
namespace {

TEST_F(DeadRisingRequests, ADispatchMessageFollowsItsZombieToTheGate) {
  enter(allianceCamps);
  walk("clock 12:30");
  model->reqEnterDeployView(counted);
  settle();
  model->reqEnterAttackMap(model->getNoSelfAllianceOrAreaMsg().front(), counted);
  settle();
  // The dispatch and the request for messages go out before a single settle, in this order, so the
  // list already includes the new zombie.
  model->reqThrowZombie(1, 1, 2, [](std::optional<Diff>) {});
  model->reqGetDeployMsg(counted);
  settle();
  ASSERT_EQ(model->tDeployMsg.size(), 1u);
  EXPECT_EQ(model->tDeployMsg[0].status, DeployStatus::onTheWay);

  walk("clock 13:00");  // a small zombie walks for twenty minutes
  // The status changes through a new request. Thirty minutes have passed against a walk of twenty,
  // and the list must still hold one message, now marked as arrived.
  model->reqGetDeployMsg(counted);
  settle();
  ASSERT_EQ(model->tDeployMsg.size(), 1u);
  EXPECT_EQ(model->tDeployMsg[0].status, DeployStatus::arrived);
}

}  // namespace
}  // namespace deadRising

namespace deadRising {
namespace {

TEST_F(DeadRisingRequests, OnlyDefenceMessagesNotYetListedCountAsNew) {
  enter(allianceCamps);
  walk("clock 12:30");
  model->reqEnterdefendMap(counted);
  settle();
  EXPECT_GT(model->isShowDefendViewRed, 0) << "the morning's waves";
  // Listing the messages comes before entering the map again. The second entry then finds no
  // message that is not yet listed, and the mark falls to 0.
  model->reqDefendMsg(counted);
  model->reqEnterdefendMap(counted);
  settle();
  EXPECT_EQ(model->isShowDefendViewRed, 0);
}

}  // namespace
}  // namespace deadRising

namespace deadRising {
namespace {

TEST_F(DeadRisingRequests, TheFightPollWaitsByTheHPLeftAndLongestWhenNoRowMatches) {
  // A row reads as from, to and seconds, with the upper bound included and the lower one not: 10.0
  // still gives 5 seconds, 10.5 gives 10 and 100.0 gives 15. Since 0.0 lies in no row, it gets the
  // longest wait, 5000.
  model->deadViewInfo.refreshConfig =
      Value::fromJson("[[0, 10, 5], [10, 50, 10], [50, 100, 15]]").rows<boss::RefreshRow>();
  for (const auto& [percent, seconds] : {std::pair{10.0, 5.0}, {10.5, 10.0}, {100.0, 15.0}, {0.0, 5000.0}})
    EXPECT_DOUBLE_EQ(model->getRefreshTime(percent), seconds) << percent;
  // An empty table has to end in the same fallback, as no row can match.
  model->deadViewInfo.refreshConfig.clear();
  EXPECT_DOUBLE_EQ(model->getRefreshTime(30), 5000);
}

}  // namespace
}  // namespace deadRising

namespace deadRising {
namespace {

TEST_F(DeadRisingRequests, ThePlayersRankListFallsFromTheTopThroughTheOwnLine) {
  enter(allianceCamps);
  walk("clock 12:30");
  model->reqEnterDeployView(counted);
  settle();
  model->reqEnterAttackMap(model->getNoSelfAllianceOrAreaMsg().front(), counted);
  settle();
  // The dispatch goes out ahead of the rank request, because it gives the player the score that
  // the own line needs.
  model->reqThrowZombie(1, 1, 2, [](std::optional<Diff>) {});
  model->reqRankList(1, counted);
  settle();
  const std::vector<SiegeRankRow>& rows = model->tPersonRank;
  ASSERT_GT(rows.size(), 8u);
  // Searched by user and area together, as both make up the key of a player's row.
  const auto own =
      std::ranges::find(rows, PlayerKey{userModel::data().userID, model->areaType}, &SiegeRankRow::key);
  ASSERT_NE(own, rows.end()) << "a scoring player is listed";
  EXPECT_GT(own->score, 0);
  // Compares each row with the one before it, so equal scores are allowed and any rise is reported
  // with its place.
  for (size_t at = 1; at < rows.size(); ++at)
    EXPECT_GE(rows[at - 1].score, rows[at].score) << "place " << at + 1;
}

}  // namespace
}  // namespace deadRising
