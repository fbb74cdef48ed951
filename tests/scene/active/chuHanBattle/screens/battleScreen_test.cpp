/*
 * Drives the battle screen with scripted taps, waits and expectations in a logged-in game. The
 * fixture fills a model first, then hands the screen a host of empty groups and callbacks that
 * merely record what they receive. Tests begin the visit through open() and compare three things:
 * what is shown, which requests went out, and how the shared model changed. The close callback
 * that the screen passes to its host is kept, so a test can leave as the host would.
 */
#include "scene/active/chuHanBattle/screens/battleScreen.hpp"
#include "support/gameTest.hpp"

namespace chuHanBattle {
namespace {

class ChuHanBattleScreen : public GameTest {
 protected:
  ChuHanBattleScreen() { walk("login"); }

  // The wait between the requests and createWar() lets the answers arrive, so the screen is built
  // from a filled model. A test that needs another phase sets it before this call, as the victory
  // test does.
  void open() {
    model = std::make_shared<ChuHanBattleViewModel>();
    model->reqEnter({}, {});
    model->reqEnterActive({});
    walk("wait 100");
    const Node view = stage().add(newGroup());
    BattleHost host{.view = view,
                    .gView = view.add(newGroup()),
                    .gNotice = view.add(newGroup()),
                    .gReport = view.add(newGroup()),
                    .gChatView = view.add(newGroup()),
                    .setCloseListener = [this](Callback close) { closeAction = close; },
                    .restoreLeave = [this] { ++restored; }};
    // Both counters are attached after the entry answers are in, so they count later changes
    // alone.
    model->onChange(view, Topic::generals, [this] { ++midRefreshed; });
    model->onChange(view, Topic::state, [this] { ++stateHeard; });
    screen = &createBattleScreen(host, model);
    screen->createWar();
    walk("wait 200");
  }

  std::shared_ptr<ChuHanBattleViewModel> model;
  BattleScreen* screen = nullptr;
  Callback closeAction;
  int restored = 0, midRefreshed = 0, stateHeard = 0;
};

TEST_F(ChuHanBattleScreen, AnArrestLeadsThroughTheReportToThePreFightScreenAndBack) {
  open();
  walk(R"(expect text "请求出战!"
          expect text "挑战/追捕"
          shot chuHanBattle.png
          tap 375 860
          wait 200
          expect sent 320008_GC
          wait 2000
          shot chuHanBattleReport.png
          tap "1.准奏"
          wait 300
          expect sent 320010_GC {"fightType": 1}
          expect text "（造成伤害："
          shot chuHanPreFight.png)");
  EXPECT_TRUE(model->data.haveAccept);
}

TEST_F(ChuHanBattleScreen, TheVisitButtonClearsItsBadgeAndOpensTheRecords) {
  open();
  // A badge already at zero would make the last check of this test pass without a tap.
  ASSERT_GT(model->data.noReadVisitNum, 0);
  walk(R"(expect text "3"
          tap _btnVisit
          wait 300
          expect sent 320007_GC
          expect text "我的防守")");
  EXPECT_EQ(model->data.noReadVisitNum, 0);
}

TEST_F(ChuHanBattleScreen, ClosingAsksForTheStateAndRestoresTheMainScreen) {
  open();
  ASSERT_TRUE(closeAction);
  // Raised by hand, so that the last check shows that closing lowers it.
  model->siege.isPopSuccess = true;
  closeAction();
  walk(R"(wait 100
          expect sent 320000_GC
          expect no text "请求出战!")");
  EXPECT_EQ(restored, 1);
  EXPECT_EQ(midRefreshed, 1);
  EXPECT_EQ(stateHeard, 0) << "only the main list is redrawn, not the plates and the camps";
  EXPECT_FALSE(model->siege.isPopSuccess);
}

TEST_F(ChuHanBattleScreen, AfterTheWinTheVictoryShowsOnceAVisit) {
  walk("phase claiming");
  open();
  ASSERT_TRUE(model->siege.isActiveOver);
  walk(R"(expect text "将军排名: 1"
          expect no text "请求出战!"
          shot chuHanVictory.png
          tap 375 1300
          wait 300
          expect no text "将军排名: 1")");
  // Building again without closing is still the same visit, so the victory stays away. After
  // closeAction() the next build counts as a new visit and shows it again.
  screen->createWar();
  walk("wait 200\nexpect no text \"将军排名: 1\"");
  closeAction();
  walk("wait 100");
  screen->createWar();
  walk("wait 200\nexpect text \"将军排名: 1\"");
}

TEST_F(ChuHanBattleScreen, MonkeysLeaveItAlive) {
  open();
  walk("monkey 120 27");
}

}  // namespace
}  // namespace chuHanBattle
