/*
 * Opens the contest after its claims have ended and checks that the notice stands on the screen a
 * single time and that confirming it leads home.
 */
#include <algorithm>

#include "drive/screen.hpp"
#include "support/gameTest.hpp"

namespace newAreaYamen {
namespace {

class ClaimsOver : public GameTest {};

TEST_F(ClaimsOver, AnOpeningAfterTheClaimsSaysSoOnce) {
  walk(R"(login
          phase over
          open active.newAreaYamenView {"activeType": 409}
          wait 3000
          expect text "领奖时间已结束")");
  EXPECT_EQ(std::ranges::count(drive::visibleTexts(), "领奖时间已结束"), 1);
  walk(R"(tap "确定"
          wait 1000
          expect scene home.homeView)");
}

}  // namespace
}  // namespace newAreaYamen
