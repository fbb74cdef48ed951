/*
 * Plays a fief member who answers a monarch's edict and counts how often the opener's completion
 * callback runs. The fixture opens the screen with that callback and waits for the announcement,
 * so both tests start in front of an unanswered edict. An accepted answer has to run the callback
 * once at once and a second time when the player leaves; a refused answer must not run it.
 */
#include "gamelib/navigation/gotoScene.hpp"
#include "support/gameTest.hpp"

namespace country {
namespace {

// A member of a fief whose monarch has issued edicts, the screen opened by an opener that counts its
// refreshes.
class MemberEdictRefresh : public GameTest {
 protected:
  MemberEdictRefresh() {
    walk(R"(login
            open active.countryView {"openType": 1}
            wait 500
            tap "领地榜"
            wait 300
            tap "更换领地"
            tap "确定"
            wait 300
            back home)");
    // Opened from code and not by the script, because the callback has to capture this fixture to
    // reach its counter.
    gFunc::gotoScene("active.countryView", {.onComplete = [this] { ++refreshes; }});
    walk("wait 600\nexpect text \"有旨，众臣民接旨！\"");
  }

  int refreshes = 0;
};

TEST_F(MemberEdictRefresh, RunsRightAfterAnAnswerTakenAndAgainWhenTheScreenGoes) {
  walk("tap \"接旨\"\nwait 1500\ntap \"接旨\"\nwait 400\nexpect text \"大人已接旨\"");
  EXPECT_EQ(refreshes, 1) << "right after the answer, the screen still open";
  walk("wait 2500\nback\nwait 400\nexpect scene home.homeView");
  EXPECT_EQ(refreshes, 2);
}

TEST_F(MemberEdictRefresh, ARefusedAnswerRefreshesNothing) {
  // Two refusals follow each other: stat 0 without any message, then stat -7 with one, whose text
  // must appear on the screen.
  walk(R"(tap "接旨"
          wait 1500
          reply 020012_GC {"stat": 0}
          tap "接旨"
          wait 400
          tap "确定"
          wait 300
          reply 020012_GC {"stat": -7, "msg": "该圣旨已结束"}
          tap "接旨"
          wait 400
          expect text "该圣旨已结束")");
  EXPECT_EQ(refreshes, 0);
}

}  // namespace
}  // namespace country
