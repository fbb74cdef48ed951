#include "model/userModel.hpp"
#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"
#include "scene/active/jueDiYaMen/rules/outLists.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace jueDiYaMen {
namespace {

// The first release against the stand-in server: the model maps both entry answers before it opens.
class JueDiYaMenJourney : public GameTest {
 protected:
  JueDiYaMenJourney() {
    walk("login");
    model->reqEnter({}, [this] { ++entered; });
    settle();
  }
  // Requests answer later, so their results may be read only after this wait.
  void settle() { walk("wait 50"); }

  // One visit to its end, bout by bout against the first servant on show.
  void visit() {
    model->reqRival([] {});
    settle();
    ASSERT_NE(model->data.enemyUserID, 0);
    model->reqReady({.fightType = yamen::FightType::arrest,
                     .enemyUserID = model->data.enemyUserID,
                     .servantID = model->data.myServantID},
                    [] {});
    settle();
    ASSERT_TRUE(model->data.haveAccept);
    // The callback of each bout tells whether the duel is over. Slots count from 1 while the list
    // counts from 0, hence the minus one; a fallen servant leaves an empty place that is stepped
    // over.
    for (bool isOver = false; !isOver;) {
      int slot = 1;
      while (model->data.fightInfo.enemyInfo.servants[size_t(slot - 1)].isEmpty()) ++slot;
      model->reqFight(slot, [&isOver](bool over) { isOver = over; });
      settle();
    }
  }

  int entered = 0;
  std::shared_ptr<JueDiYaMenViewModel> model = std::make_shared<JueDiYaMenViewModel>(firstRelease);
};

TEST_F(JueDiYaMenJourney, TheEntryFetchesTheListsOnceAndFillsTheWholeRanking) {
  ASSERT_EQ(entered, 1);
  walk("expect sent 090100_RC {\"isPlayer\": 0, \"areaID\": 54}");
  walk("expect sent 090112_RC");
  EXPECT_TRUE(model->holdsVoucher());
  EXPECT_EQ(model->tAllPerson.size(), 48u);
  EXPECT_EQ(model->tAllAlliance.size(), 8u);
  EXPECT_EQ(model->rankData.allianceTotalNum, 6);
  EXPECT_TRUE(model->rankData.myRank.isPlaced());
  // Kind 1 asks for persons and kind 2 for alliances: the last awarded places are 48 and 8.
  EXPECT_EQ(model->getAbleGetMinAward(1), 48);
  EXPECT_EQ(model->getAbleGetMinAward(2), 8);
  EXPECT_EQ(model->getWeedNumTime().phase, Phase::round);
  EXPECT_NE(model->todayBattle(), "");
  // The lists fetched on entry are still current, so this ranking needs no second fetch.
  model->reqRank([] {});
  settle();
  walk("expect not sent 090112_RC");
}

TEST_F(JueDiYaMenJourney, AVisitsScoreIsTheServersAndAnEliminationBringsNewLists) {
  const int64_t before = model->data.yamenIntegral;
  visit();
  model->reqRank([] {});
  settle();
  EXPECT_EQ(model->rankData.iScore, model->data.yamenIntegral) << "the ranking agrees with the duels";
  EXPECT_GE(model->data.yamenIntegral, before);

  const size_t outBefore = outLists::persons().size();
  ASSERT_EQ(outBefore, 12u) << "the first elimination has run: 36 of 48 stay";
  const int64_t toNext = model->schedule[1].outTime - timelib::getCurTime();
  ASSERT_GT(toNext, 0);
  // One minute past the second elimination, so that it has run when the ranking is asked for.
  walk("clock +" + std::to_string(toNext + 60));
  model->reqRank([] {});
  settle();
  walk("expect sent 090112_RC");
  EXPECT_EQ(outLists::persons().size(), 25u) << "the places from 24 down go: 23 stay";
  EXPECT_EQ(model->tAllPerson.size(), 48u);
  // Rows count from 0: row 23 is place 24, the first to go. Likewise row 11 is place 12, the last
  // safe one, and row 12 is place 13.
  EXPECT_EQ(model->tAllPerson[23].state, RowState::out);
  EXPECT_EQ(model->tAllPerson[23].rank, 24);
  EXPECT_EQ(model->tAllPerson[11].state, RowState::safe) << "the next line keeps place 12";
  EXPECT_EQ(model->tAllPerson[12].state, RowState::atRisk);
}

TEST_F(JueDiYaMenJourney, AChaseFindsSurvivorsOnlyAndNoOneForANumberThatIsNoPlayer) {
  // Counts the searches that succeed; the two refused ones must leave it at 0.
  int found = 0;
  model->reqEnemy(123, [&found] { ++found; });
  settle();
  walk("expect text \"玩家编号不存在\"\ntap \"确定\"");
  EXPECT_EQ(found, 0);
  // The merged list puts survivors first and the eliminated after them, so its back is out and its
  // front still in.
  const PersonRow& out = model->tAllPerson.back();
  ASSERT_EQ(out.state, RowState::out) << "the server's day begins after the first elimination";
  model->reqEnemy(out.userID, [&found] { ++found; });
  settle();
  walk("expect text \"查找人已被淘汰\"\ntap \"确定\"");
  const PersonRow& survivor = model->tAllPerson.front();
  model->reqEnemy(survivor.userID, [&found] { ++found; });
  settle();
  ASSERT_EQ(found, 1);
  EXPECT_EQ(model->chaseInfo->name, survivor.name);
}

TEST_F(JueDiYaMenJourney, ClaimsPayOnceInTheClaimingPhase) {
  walk("phase claiming jueDiYaMen");
  model->reqRank([] {});
  settle();
  ASSERT_EQ(model->rankState(403, 1), 1) << model->rankData.myRank.text();
  const int64_t gold = userModel::data().gold;
  model->reqPerAward([] {});
  settle();
  EXPECT_GT(userModel::data().gold, gold);
  EXPECT_EQ(model->rankState(403, 1), 0);
  model->reqAllianceAward([] {});
  settle();
  EXPECT_EQ(model->rankState(403, 2), 0);
  // A new model knows nothing of the claims made above, so its flags can come only from the entry
  // answer. The counter reaches 2 because the fixture's own entry made it 1.
  const auto again = std::make_shared<JueDiYaMenViewModel>(firstRelease);
  again->reqEnter({}, [this] { ++entered; });
  settle();
  ASSERT_EQ(entered, 2);
  EXPECT_TRUE(again->awardState.isPersonClaimed);
  EXPECT_TRUE(again->awardState.isAllianceClaimed);
}

}  // namespace
}  // namespace jueDiYaMen
