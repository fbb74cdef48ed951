/*
 * Turns a phase of the contest into the banner's texts and flags and compares them with fixed
 * expectations. The first test walks the phases with a table; the second holds one elimination
 * fixed and switches the flag that chooses between an hour and a full date.
 */
#include "scene/active/jueDiYaMen/rules/bannerLook.hpp"

#include "support/gameTest.hpp"
#include "tools/timelib.hpp"

namespace jueDiYaMen {
namespace {

// The dates are written in the server's zone, which a context holds.
class JueDiYaMenBanner : public GameTest {};

// Settling keeps its round's status line and changes the label. An over phase with no overKind
// reads the same as afterEnd; beforeEnd alone has an empty status and is raised.
TEST_F(JueDiYaMenBanner, EachPhaseHasItsStatusAndLabel) {
  struct Case {
    WeedTime weed;
    BannerLook look;
  };
  const std::string line = "本轮将淘汰排名<text color = 'DF320A'>50</text>以下玩家";
  for (const Case& c : std::initializer_list<Case>{
           {{.phase = Phase::preview}, {"活动尚未开始", "开始倒计时："}},
           {{.phase = Phase::round, .outType = OutRule::belowLine, .outNum = 50}, {line, "淘汰倒计时："}},
           {{.phase = Phase::settling, .outType = OutRule::belowLine, .outNum = 50}, {line, "结算中", false}},
           {{.phase = Phase::decisive}, {"决胜时间段", "决胜倒计时："}},
           {{.phase = Phase::settlement}, {"活动结束结算中", "结算倒计时："}},
           {{.phase = Phase::over, .overKind = OverKind::beforeEnd}, {"", "活动倒计时：", true, true}},
           {{.phase = Phase::over, .overKind = OverKind::afterEnd},
            {"活动结束,请大人速速前往领奖", "领奖倒计时："}},
           {{.phase = Phase::over}, {"活动结束,请大人速速前往领奖", "领奖倒计时："}},
       }) {
    const BannerLook look = bannerLook(c.weed, true);
    EXPECT_EQ(look.status, c.look.status) << int(c.weed.phase);
    EXPECT_EQ(look.label, c.look.label) << int(c.weed.phase);
    EXPECT_EQ(look.showsSeconds, c.look.showsSeconds) << int(c.weed.phase);
    EXPECT_EQ(look.isRaised, c.look.isRaised) << int(c.weed.phase);
  }
}

// The second argument says whether the elimination falls today. With true, 21:00 on 6 March reads
// as 21点 after the words for this round; with false, those words give way to the date, month and
// day padded to two digits. The function does not work this out from outTime, so the caller must
// pass the right flag.
TEST_F(JueDiYaMenBanner, AnEliminationByPlaceNamesItsHourTodayAndItsDayOtherwise) {
  const int64_t tonight = timelib::timeOf({.year = 2026, .month = 3, .day = 6, .hour = 21});
  const WeedTime weed{.phase = Phase::round, .outType = OutRule::fromLine, .outNum = 50, .outTime = tonight};
  EXPECT_EQ(bannerLook(weed, true).status,
            "本轮<text color = 'DF320A'>21点</text>将淘汰第<text color = 'DF320A'>50</text>名玩家");
  EXPECT_EQ(bannerLook(weed, false).status,
            "<text color = 'DF320A'>03月06日21点</text>将淘汰第<text color = 'DF320A'>50</text>名玩家");
}

}  // namespace
}  // namespace jueDiYaMen
