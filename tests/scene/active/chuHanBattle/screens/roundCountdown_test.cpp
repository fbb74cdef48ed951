/*
 * Runs the round countdown on a real time plate, against siege times set relative to the server's
 * current clock. The times are put into the model before startRoundCountdown(), and the tests then
 * wait in the script and count how often the callback fired.
 */
#include "scene/active/chuHanBattle/screens/roundCountdown.hpp"
#include "cUI/prefab.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace chuHanBattle {
namespace {

class ChuHanCountdown : public GameTest {
 protected:
  // A round that ends `left` seconds from now.
  void roundEndsIn(int64_t left) {
    const int64_t now = timelib::getCurTime();
    // Play began 50 seconds ago and has 1000 to go, so the clock stands in the middle of the
    // fighting.
    model->siege.tCurActiveConfig = {
        .iStart = now - 100, .aStart = now - 50, .aEnd = now + 1000, .computeTime = 100, .iEnd = now + 2000};
    // The two rounds use different kinds of elimination and so different wording, which lets a
    // test tell from the text which round is counted.
    model->siege.tRoundConfig = {{1, now + left, 5, OutKind::belowLine}, {2, now + 1000, 1, OutKind::atRank}};
    model->siege.iActiveEarlyEndTime = now + 1000;
  }

  Node plate() const {
    return stage()
        .add(gFabsMgr("active.chuHanBattleView.MainViewFabs").create("createTimePlate"))
        .at(375, 300);
  }

  std::shared_ptr<ChuHanBattleViewModel> model = std::make_shared<ChuHanBattleViewModel>();
};

TEST_F(ChuHanCountdown, ItFiresOnceWhenTheRoundReachesZero) {
  roundEndsIn(3);
  int fired = 0;
  startRoundCountdown(plate(), model, [&](RoundCountdown&) { ++fired; });
  walk(R"(expect text "本轮"
          expect text "将淘汰排名5以下将军"
          expect text "淘汰倒计时：00:00:03"
          wait 1100
          expect text "淘汰倒计时：00:00:02"
          wait 1400)");
  // 1100 + 1400 = 2500 ms of the 3000 have passed, so nothing may have fired; the next 700 carry
  // it past zero.
  EXPECT_EQ(fired, 0);
  walk("wait 700");
  EXPECT_EQ(fired, 1);
  walk("wait 3000\nexpect text \"淘汰倒计时：00:00:00\"");
  EXPECT_EQ(fired, 1) << "and shows no negative time";
}

TEST_F(ChuHanCountdown, RestartingAtZeroCountsTheNextRound) {
  roundEndsIn(1);
  int fired = 0;
  startRoundCountdown(plate(), model, [&](RoundCountdown& countdown) {
    ++fired;
    // The first round is over at this point, so restarting picks up the second, which has nearly
    // 1000 seconds left. That is why the callback does not come again within the wait.
    countdown.restart();
  });
  walk("wait 1500\nexpect text \"名将军\"");
  EXPECT_EQ(fired, 1);
}

TEST_F(ChuHanCountdown, ACountdownWithNothingLeftNeverFires) {
  roundEndsIn(3);
  model->siege.isActiveOver = true;
  model->siege.iActiveEarlyEndTime = timelib::getCurTime();  // settling for the next 100 seconds
  // With no settling time and the end of the claims set to this second, no phase has any time
  // left.
  model->siege.tCurActiveConfig.computeTime = 0;
  model->siege.tCurActiveConfig.iEnd = timelib::getCurTime();
  int fired = 0;
  const Node shown = plate();
  startRoundCountdown(shown, model, [&](RoundCountdown&) { ++fired; });
  walk(R"(wait 3000
          expect text "领奖倒计时：00:00:00")");
  // Counting down to zero fires the callback; starting at zero must not.
  EXPECT_EQ(fired, 0);
  shown.removeSelf();
}

}  // namespace
}  // namespace chuHanBattle
