/*
 * Walks a logged-in game to the points exchange list, then measures the list's scroll view and
 * compares its position with the frame image around it.
 */
#include "drive/screen.hpp"
#include "platform/scroll/scrollView.hpp"
#include "support/gameTest.hpp"

namespace {

using HeroExchange = GameTest;

// Gives the first sight bearing the tag, or an empty Node when there is none, so a caller has to
// check the result before asking for its parent.
Node tagged(std::string_view tag) {
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.tag == tag) return sight.node;
  }
  return {};
}

TEST_F(HeroExchange, TheListFillsTheTallFrameSoThreeLinesOfCardsShowWhole) {
  walk(R"(login
          phase running
          tap "枭雄争霸"
          tap "活动奖励"
          tap "积分兑换"
          expect text "活动积分："
          shot awards-exchange-list.png)");
  const Node points = tagged("_txtPoints");
  ASSERT_TRUE(points);
  const ScrollView list = points.parent().f("_scroll").as<ScrollView>();
  EXPECT_EQ(Size(list.width(), list.height()), (Size{690, 1105}));
  const Bounds window = list.contentBounds(), frame = tagged("_imgFrame").contentBounds();
  EXPECT_NEAR(window.xMin + window.width() / 2, 375, 1) << "centred on the screen";
  // Both bounds come from contentBounds, so the edges can be compared directly.
  EXPECT_GE(window.yMin, frame.yMin);
  EXPECT_LE(window.yMax, frame.yMax);
  // Three lines 300 apart, the last 280 high, stand within the window.
  EXPECT_GE(window.height(), 2 * 300 + 280);
}

}  // namespace
