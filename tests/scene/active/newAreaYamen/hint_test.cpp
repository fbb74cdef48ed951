#include "scene/active/newAreaYamen/newAreaYamenViewHint.hpp"
#include "support/gameTest.hpp"

namespace newAreaYamen {
namespace {

class Hint : public GameTest {
 protected:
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
  };
  for (const Case& c : cases) {
    const HintPhase phase = hintPhase(c.activeType, time, c.now, c.isEliminated, c.hasPositionAwards);
    EXPECT_EQ(phase.code, c.code) << c.activeType << " at " << c.now;
    EXPECT_EQ(phase.countdown, c.countdown) << c.activeType << " at " << c.now;
  }
}

}  // namespace
}  // namespace newAreaYamen
