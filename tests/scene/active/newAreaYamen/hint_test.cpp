/*
 * Checks the entry code and the countdown text that hintPhase derives from the contest type, its
 * times, the current second, elimination and position awards. Tables of seconds around the phase
 * boundaries run through a loop, and a failed row names its second. The last test also asks
 * settlementClock for the phase, so that the hint and the clock stay in step when the settlement
 * outlasts the claims.
 */
#include "scene/active/newAreaYamen/newAreaYamenViewHint.hpp"
#include "support/gameTest.hpp"

namespace newAreaYamen {
namespace {

class Hint : public GameTest {
 protected:
  // Play runs through 200, the settlement through 250 (200 + 50) and the claims through 400; these
  // last seconds still belong to their phase.
  const ActivityTime time{.aStart = 100, .aEnd = 200, .computeTime = 50, .iEnd = 400};
};

TEST_F(Hint, ThePhaseAndTheContestPickTheCode) {
  struct Case {
    int activeType;
    int64_t now;
    bool isEliminated, hasPositionAwards;
    NoEntry code;
    const char* countdown;
  };
  // The countdown runs to the end of the current phase: at 201 the settlement has 250 - 201 = 49
  // seconds left, at 251 the claims have 400 - 251 = 149, shown as 00:02:29. The code depends on
  // the type too: at 300 summitYamen still gives spectator, while alliance gives allianceOver or,
  // with position awards, over.
  const Case cases[] = {
      {crossServer, 150, false, false, NoEntry::spectatorWithAward, "活动倒计时：00:00:50"},
      {crossServer, 200, false, false, NoEntry::spectatorWithAward, "活动倒计时：00:00:00"},
      {crossServer, 150, true, false, NoEntry::eliminated, "活动倒计时：00:00:50"},
      {crossServer, 201, false, false, NoEntry::settling, "结算倒计时：00:00:49"},
      {crossServer, 250, false, false, NoEntry::settling, "结算倒计时：00:00:00"},
      {twoServer, 251, false, false, NoEntry::over, "领奖倒计时：00:02:29"},
      {summitYamen, 150, false, false, NoEntry::spectator, "活动倒计时：00:00:50"},
      {summitYamen, 300, false, false, NoEntry::spectator, "领奖倒计时：00:01:40"},
      {alliance, 150, false, false, NoEntry::spectatorMaybeAward, "活动倒计时：00:00:50"},
      {alliance, 150, true, false, NoEntry::eliminated, "活动倒计时：00:00:50"},
      {alliance, 220, false, false, NoEntry::settling, "结算倒计时：00:00:30"},
      {alliance, 300, false, false, NoEntry::allianceOver, "领奖倒计时：00:01:40"},
      {alliance, 300, false, true, NoEntry::over, "领奖倒计时：00:01:40"},
      // Before play it counts to play's end; the claims' last second is theirs, and past it the line stays.
      {crossServer, 50, false, false, NoEntry::spectatorWithAward, "活动倒计时：00:02:30"},
      {crossServer, 400, false, false, NoEntry::over, "领奖倒计时：00:00:00"},
      {crossServer, 401, false, false, NoEntry::over, "领奖倒计时：00:00:00"},
  };
  for (const Case& c : cases) {
    const HintPhase phase = hintPhase(c.activeType, time, c.now, c.isEliminated, c.hasPositionAwards);
    EXPECT_EQ(phase.code, c.code) << c.activeType << " at " << c.now;
    EXPECT_EQ(phase.countdown, c.countdown) << c.activeType << " at " << c.now;
  }
}

// The settlement runs its full length where it outlasts the claims, for the hint as for the refresh.
TEST_F(Hint, ASettlementThatOutlastsTheClaimsRunsItsFullLength) {
  // The settlement ends at 200 + 300 = 500, past the claims' end of 400, so no second is left for
  // claiming and 501 goes straight to over.
  const ActivityTime longSettlement{.aStart = 100, .aEnd = 200, .computeTime = 300, .iEnd = 400};
  struct Case {
    int64_t now;
    NoEntry code;
    const char* countdown;
  };
  const Case cases[] = {
      {200, NoEntry::spectatorWithAward, "活动倒计时：00:00:00"},
      {201, NoEntry::settling, "结算倒计时：00:04:59"},
      {401, NoEntry::settling, "结算倒计时：00:01:39"},
      {500, NoEntry::settling, "结算倒计时：00:00:00"},
      {501, NoEntry::over, "领奖倒计时：00:00:00"},
  };
  for (const Case& c : cases) {
    const HintPhase phase = hintPhase(crossServer, longSettlement, c.now, false, false);
    EXPECT_EQ(phase.code, c.code) << "at " << c.now;
    EXPECT_EQ(phase.countdown, c.countdown) << "at " << c.now;
  }
  using Phase = ActivityTime::Phase;
  const ActivityTime clock = settlementClock(longSettlement);
  EXPECT_EQ(clock.phaseAt(200, ActivityTime::closed), Phase::running);
  EXPECT_EQ(clock.phaseAt(201, ActivityTime::closed), Phase::settling);
  EXPECT_EQ(clock.phaseAt(500, ActivityTime::closed), Phase::settling);
  EXPECT_EQ(clock.phaseAt(501, ActivityTime::closed), Phase::over);
  // With the ordinary times the settlement ends first, at 250, and 251 is claiming.
  EXPECT_EQ(settlementClock(time).phaseAt(250, ActivityTime::closed), Phase::settling);
  EXPECT_EQ(settlementClock(time).phaseAt(251, ActivityTime::closed), Phase::claiming);
}

}  // namespace
}  // namespace newAreaYamen
