/*
 * Opens a summit screen shortly before a boundary, moves the game clock onto it and checks that
 * the same screen updates without being reopened. The boundaries come from the schedule in force
 * after login, so no fixed dates are needed.
 */
#include "gamelib/navigation/activityTime.hpp"
#include "scene/active/summit/rows.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace summit {
namespace {

// Screens left open across a boundary of their clock.
class SummitBoundaries : public GameTest {
 protected:
  SummitBoundaries() { walk("login"); }

  // Turns an absolute second into a step from the current time; targets must therefore be visited
  // in rising order.
  void clockTo(int64_t second) { walk(concat("clock +", second - timelib::getCurTime())); }
};

TEST_F(SummitBoundaries, TheWorshipButtonsGoInTheSecondThatPlayEnds) {
  const ActivityTime umbrella = ActivityTime::last(codeOf(Family::summit), codeOf(Run::umbrella)).value();
  clockTo(umbrella.aEnd - 3);
  walk("open active.summitView\ntap \"膜拜\"\nwait 1000\nexpect tag btnWorship");
  clockTo(umbrella.aEnd);
  walk("wait 1000\nexpect no tag btnWorship");
}

TEST_F(SummitBoundaries, ACardsDotIsReadAgainAsTheSettlementAndTheClaimsBegin) {
  const ActivityTime run = ActivityTime::first(codeOf(Family::summit), firstContest).value();
  // With a settlement of one second, the second before its end would be aEnd itself, and the check
  // between the two boundaries would test nothing new.
  ASSERT_GT(run.computeTime, 1);
  clockTo(run.aEnd - 3);
  walk("open active.summitView\ntap \"进入活动\"\nwait 1000\nexpect tag imgRed");
  clockTo(run.aEnd);
  walk("wait 1000\nexpect no tag imgRed\nexpect text \"结算倒计时：\"");
  clockTo(run.settledAt() - 1);
  walk("wait 500\nexpect no tag imgRed");
  clockTo(run.settledAt());
  walk("wait 1000\nexpect tag imgRed\nexpect text \"领奖结束倒计时：\"");
}

}  // namespace
}  // namespace summit
