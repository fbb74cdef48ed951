/*
 * Sends the war model's requests to the scripted server and checks what went out, what the model
 * holds afterwards and what the player's gold and items became. The fixture logs in first, since
 * the requests carry the player's id. A request returns before its answer is there, so each test
 * calls it, lets time pass with walk and then reads the model. Clock and phase steps mostly come
 * before enter, because the state of the war is learned on entering. Entering again with a new
 * model shows whether a change was kept outside the old one.
 */
#include "data/storageData.hpp"
#include "model/userModel.hpp"
#include "scene/active/war/model/warViewModel.hpp"
#include "scene/active/war/rules/rewardRules.hpp"
#include "server/script.hpp"
#include "support/gameTest.hpp"

namespace war {
namespace {

class WarRequests : public GameTest {
 protected:
  WarRequests() { walk("login"); }

  // As the scene has it: the model that answered the entry, mapped.
  std::shared_ptr<WarViewModel> enter() {
    const auto model = std::make_shared<WarViewModel>();
    // Entering may take two requests, one after the other, so the wait below is longer than the 20
    // used for single ones.
    model->reqEnter({}, [](const Value&) {});
    walk("wait 50");
    return model;
  }

  int64_t gold() const { return userModel::data().gold; }

  // Searches from the newest request back, so a code sent several times gives its latest form.
  // Without a match the result is an empty Value.
  static Value lastSent(const std::string& code) {
    const auto& received = server::script().received;
    for (auto request = received.rbegin(); request != received.rend(); ++request)
      if ((*request)["cmd"] == code) return *request;
    return {};
  }
};

TEST_F(WarRequests, EnteringMapsBothAnswersAndStoresTheRankingOnce) {
  // With no stored digest the first entry has to fetch the ranking, whatever an earlier test left
  // in storage.
  storageData::data().erase("qunXiongZBJJMD5");
  bool isEntered = false;
  const auto opener = std::make_shared<WarViewModel>();
  opener->reqEnter({}, [&isEntered](const Value&) { isEntered = true; });
  walk("wait 50\nexpect sent 200200\nexpect sent 010004_GC {\"warType\": 1}");
  ASSERT_TRUE(isEntered);
  EXPECT_NE(opener->data.propId, 0) << "the voucher of the first answer";
  ASSERT_FALSE(opener->data.enterData.empty()) << "the standings of the second";
  // The stand-in's digest before any promotion race is settled.
  EXPECT_EQ(storageData::data()["qunXiongZBJJMD5"], "jj0");
  // The ranking is stored together with its digest, one stored row for each mapped one.
  EXPECT_EQ(storageData::data()["tQunXiongZBJJRank"].size(), opener->data.enterData.size());

  // The digest now matches, so the second entry does without the ranking request.
  const auto again = enter();
  walk("expect not sent 010004_GC");
  EXPECT_TRUE(again->data.isPlayer);
  EXPECT_EQ(again->data.myAdmireID, -1);
  EXPECT_EQ(again->data.areaID, 8);
  EXPECT_EQ(again->data.schedule.auditionNum, 7);
  EXPECT_EQ(again->data.schedule.finalRound, 3);
}

TEST_F(WarRequests, EachRequestCarriesItsOwnCommonFields) {
  walk("clock +80000");
  const auto model = enter();
  const allianceFight::ServantStats servant{.servantID = 1};
  struct Case {
    const char* code;
    std::function<void()> send;
    bool hasRankType;
  };
  // The flag tells whether the request must carry rankType; its absence is checked as strictly as
  // its presence.
  const Case cases[] = {
      {"010000_GC", [&] { model->reqStandings(); }, true},
      {"010003_GC", [&] { model->listRanking({}); }, true},
      {"010008_GC", [&] { model->reqOnceAward(1, {}); }, false},
      {"010007_GC", [&] { model->reqGetIntegral(101, {}); }, false},
      {"010009_GC", [&] { model->reqGetWarIntegral(101, {}); }, false},
      {"010010_GC", [&] { model->reqGameDetails(8, {}); }, true},
      {"010011_GC", [&] { model->reqFightList({}); }, false},
      {"010013_GC", [&] { model->reqCheckJoin(7, {}); }, false},
      {"010014_GC", [&] { model->reqCheckServant(servant, 7, {}); }, false},
      {"010015_GC", [&] { model->reqUsePlan(7, 2, {}, 4412, {}); }, false},
      {"010016_GC", [&] { model->reqBattleInfo({1, allianceFight::WarStage::promotion, 2007}, {}); }, true},
      {"010018_GC", [&] { model->reqAllianceVote([](const Value&) {}); }, false},
      {"010019_GC", [&] { model->reqVote(100001, [](const Value&) {}); }, false},
      {"200203", [&] { model->activityaward({}); }, true},
      {"200204", [&] { model->reqShopOfExchange(3, {}); }, true},
  };
  for (const Case& each : cases) {
    // Refused, so that no acknowledgement runs on a scripted answer.
    walk(std::string("reply ") + each.code + R"( {"stat": 0, "msg": "拒绝"})");
    each.send();
    // The refusal opens a message that has to be closed before the next case is sent.
    walk("wait 20\ntap \"确定\"");
    const Value sent = lastSent(each.code);
    EXPECT_EQ(sent["areaID"], 8) << each.code;
    EXPECT_EQ(sent["areaType"], model->data.areaType) << each.code;
    EXPECT_EQ(sent["userID"], userModel::data().userID) << each.code;
    EXPECT_EQ(sent.has("rankType"), each.hasRankType) << each.code;
  }
  // Both vote requests repeat the area id under a second key, area, beside the common areaID.
  EXPECT_EQ(lastSent("010018_GC")["area"], 8);
  EXPECT_EQ(lastSent("010019_GC")["area"], 8);
  EXPECT_EQ(lastSent("010015_GC")["planId"], 2);
}

TEST_F(WarRequests, TheStandingsAnnounceThemselvesUnlessTheRankingFollows) {
  const auto model = enter();
  const Node screen = newGroup();
  int redraws = 0, follows = 0;
  model->onChange(screen, Topic::standings, [&redraws] { ++redraws; });
  model->reqStandings();
  walk("wait 20\nexpect sent 010000_GC");
  EXPECT_EQ(redraws, 1);
  // Passing a callback hands the announcement over to what follows, so the handler's count stays
  // at 1 until the ranking is requested.
  model->reqStandings([&follows] { ++follows; });
  walk("wait 20");
  EXPECT_EQ(follows, 1);
  EXPECT_EQ(redraws, 1) << "the ranking that follows announces them";
  model->reqPromotionRanking();
  walk("wait 20\nexpect sent 010004_GC {\"warType\": 1}");
  EXPECT_EQ(redraws, 2);
}

// Inside the promotion's settlement the ranking request answers in the enter answer's shape.
TEST_F(WarRequests, ThePromotionRankingKeepsTheOwnAlliance) {
  walk("clock +124200");
  const auto model = enter();
  // Stops here if the clock step no longer lands in the settlement, since the checks below would
  // then test another answer.
  ASSERT_TRUE(model->isPromotionSettling());
  model->reqPromotionRanking();
  walk("wait 20");
  // The own alliance must survive the mapping of the ranking, or the player would turn into a
  // spectator.
  EXPECT_EQ(model->data.myAdmireID, -1);
  ASSERT_TRUE(model->data.myAllianceInfo);
  EXPECT_GT(model->data.myAllianceInfo->wins, 0);
}

TEST_F(WarRequests, AClaimedStageStaysClaimedOnTheNextEntry) {
  walk("clock +129601");
  const auto model = enter();
  EXPECT_FALSE(model->data.AccepThestatus[0]);
  // Stages are numbered from 1 and the flags from 0, so stage 1 sets index 0.
  model->reqOnceAward(1, {});
  walk("wait 20");
  EXPECT_TRUE(model->data.AccepThestatus[0]);
  // A new model has no memory of the claim, so its flag can come from the entry alone.
  const auto again = enter();
  EXPECT_TRUE(again->data.AccepThestatus[0]);
  EXPECT_FALSE(again->data.AccepThestatus[1]);
}

TEST_F(WarRequests, AdmiringCostsGoldAtOnce) {
  // Has to come before the entry, which then reports a player whose alliance does not take part
  // and who admires nobody yet.
  walk("grant [[2, 4101, 0, -1]]");
  const auto model = enter();
  EXPECT_EQ(model->data.myAdmireID, 0);
  EXPECT_FALSE(model->data.isPlayer);
  model->reqAdmireList({});
  walk("wait 20");
  ASSERT_FALSE(model->data.allianceList.empty());
  EXPECT_GE(model->data.allianceList.front().totalPower, model->data.allianceList.back().totalPower);
  // Copied, so that later answers cannot change the id and name compared below.
  const AdmireListRow chosen = model->data.allianceList[1];
  const int64_t before = gold();
  model->reqAdmire(chosen.allianceID, chosen.area, {});
  walk("wait 20");
  EXPECT_EQ(model->data.myAdmireID, chosen.allianceID);
  // The price is taken with the answer to the request itself, with no further claim or entry.
  EXPECT_EQ(gold(), before - 500);

  // Before the knockouts are drawn the record holds the promotion rounds alone.
  model->reqAllianceLogbush({});
  walk("wait 20");
  EXPECT_EQ(std::ssize(model->data.myAdmireLogbush), model->data.schedule.auditionNum);
  EXPECT_EQ(model->data.myAdmireInfo.name, chosen.name);
}

TEST_F(WarRequests, TheViewersSideStandsLeft) {
  walk("clock +80000");
  const auto model = enter();
  model->reqFightList({});
  walk("wait 20");
  // Null for a race without a row, hence the check before it is used. The row is looked up afresh
  // once the list has been requested again.
  const FightRow* first = model->getOneFightInfo(1);
  ASSERT_NE(first, nullptr);
  int kind = 0;
  // Without a focus the viewer's own alliance is put on the left. The kind is 1 for a fight with
  // two sides and 2 for a bye.
  model->reqFightPlayback(first->matchID, std::nullopt, [&kind](int answer) { kind = answer; });
  walk("wait 20");
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(model->data.battle.tFightList[0].allianceID, model->data.myAllianceInfo->allianceID);
  EXPECT_FALSE(model->data.battle.tFightStream.empty());
  EXPECT_TRUE(model->data.battle.isLeftWin) << "the server counted the race as won";

  // With the opponent in focus it goes left.
  const AllianceKey opponent{first->opponentArea, first->opponentID};
  // The same match again: the sides change places, and isLeftWin turns false because the loser now
  // stands left.
  model->reqFightPlayback(first->matchID, opponent, [](int) {});
  walk("wait 20");
  EXPECT_EQ(model->data.battle.tFightList[0].allianceID, first->opponentID);
  EXPECT_FALSE(model->data.battle.isLeftWin);

  // The bye of the third race has nobody on the other side.
  walk("clock +14400");
  // The list is requested again after the clock step, so that it holds the third race.
  model->reqFightList({});
  walk("wait 20");
  model->reqFightPlayback(model->getOneFightInfo(3)->matchID, std::nullopt,
                          [&kind](int answer) { kind = answer; });
  walk("wait 20");
  EXPECT_EQ(kind, 2);
  EXPECT_EQ(model->data.isDataNoDuiCheng, 2);
}

TEST_F(WarRequests, WinPointsBuyAnExchangeOnce) {
  walk("clock +80000");
  const auto model = enter();
  model->reqFightList({});
  walk("wait 20");
  model->reqGetWarIntegral(model->getOneFightInfo(1)->matchID, {});
  walk("wait 20");
  EXPECT_EQ(model->data.addIntegral, 100);
  bool isCalled = false;
  // The same match a second time is refused with a message, and the callback must not run.
  model->reqGetWarIntegral(model->getOneFightInfo(1)->matchID, [&isCalled] { isCalled = true; });
  walk("wait 20\nexpect text \"奖励已领取\"\ntap \"确定\"");
  EXPECT_FALSE(isCalled) << "a claim pays once, and a refusal calls nothing";

  model->activityaward({});
  walk("wait 20");
  EXPECT_EQ(model->data.integral, 100);
  EXPECT_EQ(model->getExchangeNum(3), 0);
  const int64_t before = userModel::propNumber(1);
  // Item 3 costs 60 points, which leaves 100 - 60 = 40, and brings 5 of prop 1.
  model->reqShopOfExchange(3, {});
  walk("wait 20");
  EXPECT_EQ(model->getExchangeNum(3), 1) << "an item never exchanged before counts 1";
  EXPECT_EQ(model->data.integral, 40);
  EXPECT_EQ(userModel::propNumber(1), before + 5);
}

TEST_F(WarRequests, AStageClaimPaysItsShareAndEnteringAgainSeesItClaimed) {
  walk("clock +129601");
  const auto model = enter();
  model->listRanking({});
  walk("wait 20");
  ASSERT_EQ(model->data.myAlliancsecondeRank.place(), 4);
  // The tiers arrive with both shares.
  for (const Stage stage : {Stage::promotion, Stage::final}) {
    // front() needs at least one tier for the stage, which the answer to listRanking has brought.
    const StageTier first = stageTiersOf(model->data.qunxiongRankData, stage).front();
    EXPECT_TRUE(first.isSplit);
    EXPECT_FALSE(first.sectionA.empty());
    EXPECT_FALSE(first.sectionB.empty());
  }
  // Taken just before the claim, so the differences below belong to it alone.
  const int64_t before = gold(), cards = userModel::propNumber(4411);
  model->reqOnceAward(1, {});
  walk("wait 20");
  EXPECT_EQ(gold(), before + 750) << "a member's share of the fourth place";
  EXPECT_EQ(userModel::propNumber(4411), cards) << "the first share is not a member's";
  const auto again = enter();
  EXPECT_TRUE(again->data.AccepThestatus[0]) << "200200 lists the claimed stage";
  EXPECT_FALSE(again->data.AccepThestatus[1]);

  // Once the final is over the player is the alliance's MVP, who takes the first share.
  walk("phase claiming");
  // The phase has moved on, so the player's new standing is read by entering once more with a new
  // model.
  const auto late = enter();
  const int64_t mvpCards = userModel::propNumber(4418);
  late->reqOnceAward(2, {});
  walk("wait 20");
  // One card more shows the first share, which the claim for stage 1 did not pay.
  EXPECT_EQ(userModel::propNumber(4418), mvpCards + 1);
  EXPECT_TRUE(enter()->data.AccepThestatus[1]);
}

}  // namespace
}  // namespace war
