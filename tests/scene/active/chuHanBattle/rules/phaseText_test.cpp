/*
 * Checks the wording shown for each phase of the battle: a line of text and a countdown. The line
 * is built once from a phase result and the current time, while the countdown is formatted on
 * demand from the seconds handed to countdownAt, so it can be refreshed without building the text
 * again.
 */
#include "scene/active/chuHanBattle/rules/phaseText.hpp"
#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace chuHanBattle {
namespace {

using ChuHanPhaseText = GameTest;

TEST_F(ChuHanPhaseText, TheRoundLineNamesTheHourTodayAndTheDayOtherwise) {
  const int64_t now = timelib::timeOf({2026, 3, 6, 10, 0, 0});
  const int64_t tonight = timelib::timeOf({2026, 3, 6, 21, 0, 0});
  // Tomorrow's round ends 23 hours after `now`, so the date appears because the calendar day
  // differs, not because a full day lies between. Tonight's, 11 hours away, is named by its hour.
  const int64_t tomorrow = timelib::timeOf({2026, 3, 7, 9, 0, 0});
  struct Case {
    int64_t outTime;
    OutKind kind;
    std::string expected;
  };
  for (const Case& c :
       {Case{tonight, OutKind::belowLine,
             "本轮<text color = 'DF320A'>21点</text>将淘汰排名<text color = 'DF320A'>16</text>以下将军"},
        Case{tonight, OutKind::atRank,
             "本轮<text color = 'DF320A'>21点</text>将淘汰第<text color = 'DF320A'>16</text>名将军"},
        Case{tomorrow, OutKind::belowLine,
             "<text color = 'DF320A'>03月07日09点</text>将淘汰排名<text color = 'DF320A'>16</text>以下将军"},
        Case{tomorrow, OutKind::atRank,
             "<text color = 'DF320A'>03月07日09点</text>将淘汰第<text color = 'DF320A'>16</text>名将军"}}) {
    const PhaseResult phase{.phase = Phase::running,
                            .left = c.outTime - now,
                            .outKind = static_cast<int>(c.kind),
                            .outNum = 16,
                            .outTime = c.outTime};
    EXPECT_EQ(phaseText(phase, now).line, c.expected);
  }
}

TEST_F(ChuHanPhaseText, EachPhaseHasItsLineAndCountdown) {
  struct Case {
    Phase phase;
    const char* line;
    const char* countdown;
  };
  for (const Case& c :
       {Case{Phase::preview, "活动尚未开始", "开始倒计时：<text color = '6CFF00'>01:00:05</text>"},
        Case{Phase::settling, "结算中", "结算倒计时：<text color = '6CFF00'>01:00:05</text>"},
        Case{Phase::claiming, "活动结束,请大人速速前往领奖",
             "领奖倒计时：<text color = '6CFF00'>01:00:05</text>"}}) {
    const PhaseText text = phaseText({.phase = c.phase}, 0);
    EXPECT_EQ(text.line, c.line);
    // 3605 seconds are one hour, no minutes and five seconds, so each field is padded to two
    // digits.
    EXPECT_EQ(text.countdownAt(3605), c.countdown);
  }
  EXPECT_EQ(phaseText({.phase = Phase::running}, 0).countdownAt(-3),
            "淘汰倒计时：<text color = '6CFF00'>00:00:00</text>")
      << "no negative time";
}

}  // namespace
}  // namespace chuHanBattle
