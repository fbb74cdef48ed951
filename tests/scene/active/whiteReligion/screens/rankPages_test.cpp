/*
 * Opens the campaign's reward page by taps and measures the frame and list of both tabs. Nodes are
 * found through their tags on the screen, so each tab has to be drawn before it is measured.
 */
#include "drive/screen.hpp"
#include "platform/scroll/scrollView.hpp"
#include "support/gameTest.hpp"

namespace {

using WhiteReligionRankPages = GameTest;

// The first match wins. An unknown tag gives an empty Node, which the caller must test before
// using it.
Node tagged(std::string_view tag) {
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.tag == tag) return sight.node;
  }
  return {};
}

// The campaign's own layouts place its lists; another event's list heights do not reach them.
TEST_F(WhiteReligionRankPages, TheTiersAndTheKillRewardsKeepTheCampaignsLists) {
  walk(R"(login
          clock 12:00
          await text "征讨白莲教"
          tap "征讨白莲教"
          tap "排名奖励"
          wait 400)");
  struct Tab {
    const char* caption;
    double frame, list, middle;
  };
  // The page opens on the ranking.
  for (const Tab& tab : {Tab{"", 964, 960, 661}, {"击杀奖励", 1130, 1120, 744}}) {
    // The empty caption stands for the tab already open, so nothing is tapped.
    if (*tab.caption) walk(concat("tap \"", tab.caption, "\"\nwait 400"));
    const Node frame = tagged("_imgFrame");
    ASSERT_TRUE(frame) << tab.caption;
    EXPECT_EQ(frame.height(), tab.frame) << tab.caption;
    const ScrollView list = frame.parent().f("_gContent").children().front().f("_scroll").as<ScrollView>();
    EXPECT_EQ(list.height(), tab.list) << tab.caption;
    EXPECT_EQ(list.y(), tab.middle) << tab.caption;
  }
}

}  // namespace
