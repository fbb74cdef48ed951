// One activity's calendar moves alone; the published dates and the server's phases follow it.
#include "server/calendar.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "server/tables.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace {

using Phase = ActivityTime::Phase;

// As the client reads the published table.
Phase publishedPhase(int bigType, int smallType) {
  for (const Value& group : server::table("activeTime")) {
    if (group["bigType"] != bigType) continue;
    for (const Value& run : group["activeDetail"]) {
      if (run["smallType"] == smallType) return ActivityTime::from(run).phaseAt(server::now());
    }
  }
  // ADD_FAILURE does not stop the test, so a phase must still be returned; none of the tests
  // expects this one.
  ADD_FAILURE() << "no run " << bigType << "-" << smallType;
  return Phase::before;
}

// Run 1-15 follows the defendCity calendar and run 1-1 that of rankRace.
Phase patrolPhase() { return publishedPhase(1, 15); }
Phase racePhase() { return publishedPhase(1, 1); }

using Calendars = GameTest;

TEST_F(Calendars, APhaseForOneActivityLeavesTheOthersRunning) {
  const struct {
    const char* name;
    Phase phase;
  } cases[] = {{"preview", Phase::preview},
               {"settling", Phase::settling},
               {"claiming", Phase::claiming},
               {"over", Phase::over},
               {"running", Phase::running}};
  // The phases follow each other without a reset, so the last case also shows that an activity
  // that is over can run again.
  for (const auto& [name, phase] : cases) {
    walk(concat("phase ", name, " defendCity"));
    EXPECT_EQ(patrolPhase(), phase) << name;
    EXPECT_EQ(racePhase(), Phase::running) << name;
    EXPECT_TRUE(server::times("rankRace").isRunning()) << name;
  }
  walk("phase settling defendCity");
  EXPECT_TRUE(server::times("defendCity").isSettling());
  EXPECT_FALSE(server::times("defendCity").isRunning());
}

TEST_F(Calendars, TheRunsOfOneActivityMoveTogether) {
  walk("phase settling battleRank");
  // One name moves both 405 and 407, while 231 and 409 keep running.
  EXPECT_EQ(publishedPhase(9, 405), Phase::settling);  // the capital race's two kinds
  EXPECT_EQ(publishedPhase(9, 407), Phase::settling);
  EXPECT_EQ(publishedPhase(9, 231), Phase::running);
  EXPECT_EQ(publishedPhase(9, 409), Phase::running);
  walk("phase claiming newAreaYamen");
  EXPECT_EQ(publishedPhase(9, 409), Phase::claiming);
  // Moving newAreaYamen must not undo the earlier change to battleRank.
  EXPECT_EQ(publishedPhase(9, 405), Phase::settling);
}

TEST_F(Calendars, AClockForOneActivityMovesOnlyItsDates) {
  const int64_t aEnd = server::times().aEnd;
  // Moves the activity's dates back, not the server's time: if 1000 seconds are left, its end
  // comes 1000 seconds earlier and falls exactly on now. At that second it already counts as
  // settling.
  walk(concat("clock +", aEnd - server::now(), " defendCity"));
  EXPECT_EQ(patrolPhase(), Phase::settling);
  EXPECT_EQ(racePhase(), Phase::running);
  EXPECT_EQ(server::times("defendCity").aEnd, server::now());
  EXPECT_EQ(server::times().aEnd, aEnd);
}

TEST_F(Calendars, APhaseForAllBringsEveryCalendarBack) {
  // A phase without a name also drops the separate dates of defendCity, so the later clock step
  // moves both activities alike.
  walk("phase settling defendCity\nphase claiming");
  EXPECT_EQ(patrolPhase(), Phase::claiming);
  EXPECT_EQ(racePhase(), Phase::claiming);
  EXPECT_EQ(server::times("defendCity").aStart, server::times().aStart);
  walk("clock +100000");
  EXPECT_EQ(patrolPhase(), Phase::over);
  EXPECT_EQ(racePhase(), Phase::over);
}

TEST_F(Calendars, DailyHoursOpenOnTheirFirstSecondAndCloseOnTheirLast) {
  using timelib::hour;
  // Starting from the next midnight keeps the first target ahead of the present time, and the
  // cases rise, so each clock step is positive.
  const int64_t nextDay = timelib::getZeroTime(server::now()) + timelib::day;
  const struct {
    int64_t at;
    bool isOpen;
  } cases[] = {{nextDay + 10 * hour - 1, false},
               {nextDay + 10 * hour, true},
               {nextDay + 22 * hour - 1, true},
               {nextDay + 22 * hour, false}};
  for (const auto& [at, isOpen] : cases) {
    // The distance is worked out anew each turn, because the step before has moved the server's
    // time. The opening hour is included and the closing hour is not: 22:00 minus one second is
    // open, 22:00 is closed.
    walk(concat("clock +", at - server::now()));
    EXPECT_EQ(server::times().isRunningWithin(10, 22), isOpen) << at - nextDay;
  }
  walk(concat("clock +", server::times().aEnd - server::now()));
  // Hours 0 to 24 cover the whole day, so only the end date can close it.
  EXPECT_FALSE(server::times().isRunningWithin(0, 24)) << "only while the dates run";
}

TEST_F(Calendars, NamesThatNoActivityFollowsFail) {
  // An unknown activity or phase must stop the walk with a failure; if it were ignored, a mistyped
  // script would pass without moving anything.
  for (const char* line : {"phase settling nobody", "phase sleeping defendCity", "clock +60 nobody"}) {
    EXPECT_THROW(walk(line), drive::Failure) << line;
  }
}

}  // namespace
