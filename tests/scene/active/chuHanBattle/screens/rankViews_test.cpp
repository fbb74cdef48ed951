/*
 * Tests the rank panel and the popup it opens, both working on one shared model. openPanel()
 * passes the panel's callback on to showGeneralRank(), noting the tab asked for and counting the
 * visits begun from the popup. Between steps the tests edit model->siege directly, so a panel or
 * popup has to be opened after the edit to show it.
 */
#include "scene/active/chuHanBattle/screens/rankPopup.hpp"
#include "scene/shared/yamen/court.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace chuHanBattle {
namespace {

class ChuHanRankViews : public GameTest {
 protected:
  ChuHanRankViews() {
    walk("login");
    model->reqEnter({}, {});
    model->reqEnterActive({});
    walk("wait 100");
    // The court holds the same model pointer, so a fight begun through it is seen by the tests in
    // model->data.
    court = {.model = model, .activeType = yamen::Variant::siege};
  }

  Node openPanel() {
    return createRankPanel(stage().add(newGroup()).at(375, 150), model, [this](RankTab tab) {
      opened = tab;
      showGeneralRank(stage(), court, model, tab, [this] { ++visits; });
    });
  }

  std::shared_ptr<ChuHanBattleViewModel> model = std::make_shared<ChuHanBattleViewModel>();
  yamen::Court court;
  std::optional<RankTab> opened;
  int visits = 0;
};

TEST_F(ChuHanRankViews, ThePanelShowsTheTopFiveOfEachTabAndOpensThePopupOnIt) {
  ASSERT_EQ(model->siege.iJoinState, JoinState::general);
  // With his rank at -1 the generals' tab has to say that there is no rank yet.
  model->siege.tMyData.servantRank = Rank(-1);
  openPanel();
  walk(R"(wait 100
          expect text "被打次数"
          expect text "暂无排名"
          expect text "挑战/追捕"
          expect no text "查看更多"
          shot chuHanRankPanelGenerals.png
          tap _btnPersonal
          wait 100
          expect text "造成伤害"
          expect text "查看更多"
          expect no text "挑战/追捕"
          shot chuHanRankPanelPlayers.png
          tap "查看更多"
          wait 200
          expect sent 320005_GC
          expect text "活动排名: ")");
  // The popup must open on the tab that was showing in the panel, here the players and not the
  // generals that the panel starts with.
  EXPECT_EQ(opened, RankTab::players);
  walk("shot chuHanRankPlayers.png");
}

TEST_F(ChuHanRankViews, AChallengeFromThePopupStartsAVisitOnTheEnemysGeneral) {
  openPanel();
  walk(R"(wait 100
          tap "挑战/追捕"
          wait 300
          expect text "淘汰倒计时："
          shot chuHanRankGenerals.png
          tap "返回")");
  // The list opens at the general attacked last.
  for (const GeneralRow& row : model->siege.tServantPank) {
    // Takes the first general of another camp as the last one attacked, so the popup reopened
    // below stands at a row that can be challenged. Without the camp check the first row might be
    // one of the player's own side.
    if (row.campID != model->siege.tMyData.campID) {
      model->siege.tChallenge = row.key();
      break;
    }
  }
  walk(R"(wait 300
          tap "挑战/追捕"
          wait 300
          shot chuHanRankEnemy.png
          tap "挑战"
          wait 300
          shot chuHanRankPicker.png)");
  EXPECT_EQ(opened, RankTab::generals);
  walk(R"(tap "挑战"
          wait 200
          tap _btnOk
          wait 300
          expect sent 320010_GC {"fightType": 3})");
  EXPECT_EQ(visits, 1);
  ASSERT_TRUE(model->siege.tChallenge);
  // The fight must be against the general picked in the popup, not merely against some enemy.
  EXPECT_EQ(model->data.lastChallenge.userID, model->siege.tChallenge->userID);
}

// The panel's top five say out by the server's clock too: a stamp where the damage stood.
TEST_F(ChuHanRankViews, ThePanelStampsAGeneralWhoseEliminationHasCome) {
  const Node before = openPanel();
  walk("wait 100\nexpect no tag _imgOut");
  // The old panel goes first, so the stamp found below can belong to the new one alone.
  before.removeSelf();
  // Exactly the current second: a general is out from failTime on, not from the second after it.
  model->siege.tServantPank.front().failTime = timelib::getCurTime();
  openPanel();
  walk("wait 100\nexpect tag _imgOut");
}

// A general whose elimination second has come is out on his card, even above the line.
TEST_F(ChuHanRankViews, AGeneralCardGoesByTheServerClock) {
  // Without a last target the list does not open further down, which keeps the front general's
  // card in sight.
  model->siege.tChallenge.reset();
  showGeneralRank(stage(), court, model, RankTab::generals, {});
  walk("wait 300\nexpect no tag _imgFail");
  model->siege.tServantPank.front().failTime = timelib::getCurTime();
  // The ranking still counts him as above the line, so the mark on his card can come from the
  // clock alone.
  ASSERT_EQ(model->getMainViewRank().front().kind, EntryKind::safe);
  showGeneralRank(stage(), court, model, RankTab::generals, {});
  walk("wait 300\nexpect tag _imgFail");
}

}  // namespace
}  // namespace chuHanBattle
