/*
 * Sends the war scene's requests through its view model in a scripted game and checks what the
 * answers leave in the model, in stored data and in the user's gold and items. Answers come later,
 * so a walk that waits stands between a request and the checks on it. The steps build on each
 * other: entering fills the model, the fight list has to be fetched before a record can be looked
 * up, and a playback or a claim takes its matchID from that record.
 */
#include "data/storageData.hpp"
#include "model/userModel.hpp"
#include "scene/active/war/warViewModel.hpp"
#include "support/gameTest.hpp"

namespace war {
namespace {

class WarRequests : public GameTest {
 protected:
  WarRequests() { walk("login"); }

  // As the scene does: the entry answers mapped on its own model.
  std::shared_ptr<WarViewModel> enter() {
    // The callback writes into this local by reference, so the reply has to arrive within the wait
    // below. The mapping then runs on a second model that sent no request itself.
    Value answers;
    const auto opener = std::make_shared<WarViewModel>();
    opener->reqEnter({}, [&answers](const Value& reply) { answers = reply; });
    walk("wait 50");
    const auto model = std::make_shared<WarViewModel>();
    model->mappingEnter(answers[1]);
    model->mappingEnter2(answers[2]);
    return model;
  }

  int64_t gold() const { return userModel::data().gold; }
};

TEST_F(WarRequests, EnteringHandsOverBothAnswersAndStoresTheRankingOnce) {
  // With no md5 stored, the first entry has to send 010004_GC and store the ranking. The second
  // entry finds the md5 and leaves that request out.
  storageData::data().erase("qunXiongZBJJMD5");
  Value answers;
  const auto opener = std::make_shared<WarViewModel>();
  opener->reqEnter({}, [&answers](const Value& reply) { answers = reply; });
  walk("wait 50\nexpect sent 200200\nexpect sent 010004_GC {\"warType\": 1}");
  ASSERT_EQ(answers.size(), 2);
  EXPECT_TRUE(answers[1].has("rankInfo"));
  EXPECT_TRUE(answers[2].has("allianceRank"));
  EXPECT_EQ(storageData::data()["qunXiongZBJJMD5"], answers[2]["md5"]);
  EXPECT_EQ(storageData::data()["tQunXiongZBJJRank"].size(), answers[2]["allianceRank"].size());

  const auto again = enter();
  walk("expect not sent 010004_GC");
  EXPECT_TRUE(again->data.isPlayer);
  EXPECT_EQ(again->data.myAdmireID, -1);
  EXPECT_EQ(again->data.areaID, 8);
  EXPECT_EQ(again->data.schedule.auditionNum, 7);
  EXPECT_EQ(again->data.schedule.finalRound, 3);
}

TEST_F(WarRequests, AdmiringCostsGoldAtOnce) {
  walk("grant [[2, 4101, 0, -1]]");
  const auto model = enter();
  // The grant has taken the viewer out of the contest: myAdmireID is 0, no alliance chosen yet,
  // where a participant has -1.
  EXPECT_EQ(model->data.myAdmireID, 0);
  EXPECT_FALSE(model->data.isPlayer);
  model->reqAdmireList({});
  walk("wait 20");
  ASSERT_FALSE(model->data.allianceList.empty());
  EXPECT_GE(model->data.allianceList.front().totalPower, model->data.allianceList.back().totalPower);
  // A copy, so the chosen ids stay the same whatever the request does to the list.
  const AdmireListRow chosen = model->data.allianceList[1];
  const int64_t before = gold();
  model->reqAdmire(chosen.allianceID, chosen.area, {});
  walk("wait 20");
  EXPECT_EQ(model->data.myAdmireID, chosen.allianceID);
  EXPECT_EQ(gold(), before - 500);
}

TEST_F(WarRequests, TheViewersSideStandsLeft) {
  walk("clock +80000");
  const auto model = enter();
  model->reqFightList({});
  walk("wait 20");
  const FightRecord* first = model->getOneFigehtInfo(1);
  ASSERT_NE(first, nullptr);
  // Zero is neither of the answers expected below, so a callback that does not run fails the
  // check.
  int kind = 0;
  model->reqFightPlayback(first->matchID, std::nullopt, [&kind](int answer) { kind = answer; });
  walk("wait 20");
  EXPECT_EQ(kind, 1);
  EXPECT_EQ(model->data.battle.tFightList[0].allianceID, model->data.myAllianceInfo->allianceID);
  EXPECT_FALSE(model->data.battle.tFightStream.empty());
  EXPECT_TRUE(model->data.battle.isLeftWin) << "the server counted the race as won";

  // With the opponent in focus it goes left.
  const AllianceKey opponent{first->opponentArea, first->opponentID};
  // The same race seen from the other side: the two alliances swap places, so isLeftWin turns from
  // true to false.
  model->reqFightPlayback(first->matchID, opponent, [](int) {});
  walk("wait 20");
  EXPECT_EQ(model->data.battle.tFightList[0].allianceID, first->opponentID);
  EXPECT_FALSE(model->data.battle.isLeftWin);

  // The bye of the third race has nobody on the other side.
  walk("clock +14400");
  model->reqFightList({});
  walk("wait 20");
  // The record is looked up again because the list has just been refetched. As kind still holds 1,
  // reading 2 proves that this callback ran.
  model->reqFightPlayback(model->getOneFigehtInfo(3)->matchID, std::nullopt,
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
  model->reqGetWarIntegral(model->getOneFigehtInfo(1)->matchID, {});
  walk("wait 20");
  EXPECT_EQ(model->data.addIntegral, 100);
  bool isCalled = false;
  model->reqGetWarIntegral(model->getOneFigehtInfo(1)->matchID, [&isCalled] { isCalled = true; });
  // The refusal opens a dialog, which the tap closes before the next request.
  walk("wait 20\nexpect text \"奖励已领取\"\ntap \"确定\"");
  EXPECT_FALSE(isCalled) << "a claim pays once, and a refusal calls nothing";

  model->activityaward({});
  walk("wait 20");
  EXPECT_EQ(model->data.integral, 100);
  EXPECT_EQ(model->getExchangeNum(3), 0);
  const int64_t before = userModel::propNumber(1);
  model->reqShopOfExchange(3, {});
  walk("wait 20");
  EXPECT_EQ(model->getExchangeNum(3), 1) << "an item never exchanged before counts 1";
  // The first exchange of item 3 costs 60 points: 100 - 60 = 40.
  EXPECT_EQ(model->data.integral, 40);
  EXPECT_EQ(userModel::propNumber(1), before + 5);
}

}  // namespace
}  // namespace war
