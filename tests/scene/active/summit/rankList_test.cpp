/*
 * Drives the summit screen by scripted walks and reads back what is drawn from the sights, matched
 * by tag, by text or by a picture's file path. The fixture's constructor logs in and opens the
 * reward popup, so each test starts there and taps the tab it needs. One test measures the rows
 * and then switches to the server list; the other answers with an empty list.
 */
#include <algorithm>

#include "drive/screen.hpp"
#include "platform/display/image.hpp"
#include "support/gameTest.hpp"

namespace {

std::vector<drive::Sight> tagged(std::string_view tag) {
  std::vector<drive::Sight> found;
  for (const drive::Sight& sight : drive::sights())
    if (sight.tag == tag) found.push_back(sight);
  return found;
}

bool showsPicture(std::string_view path) {
  return std::ranges::any_of(drive::sights(), [path](const drive::Sight& sight) {
    return sight.node.as<Image>().filePath() == path;
  });
}

class SummitRankList : public GameTest {
 protected:
  SummitRankList() { walk("login\nopen active.summitView\ntap \"排名奖励\"\nwait 500"); }
};

// The summit's own list: its title art, rows 80 apart, and "排名：" before the own place.
TEST_F(SummitRankList, StandsInTheSummitsOwnLayout) {
  walk("tap \"个人榜单\"\nwait 500");
  EXPECT_TRUE(showsPicture("assets/image/scene2/summit/title/cn_title1.png"));
  // The places of the rows in the popup's list, top down.
  const Bounds window = tagged("_tableView").back().seen;
  std::vector<double> places;
  for (const drive::Sight& sight : tagged("_gRank")) {
    const Point at = sight.node.localToContent();
    if (at.y > window.yMin && at.y < window.yMax) places.push_back(at.y);
  }
  // Sorted because the gaps below are taken between neighbours, and nothing here fixes the order
  // in which the sights come. Three places give two gaps of 80, so an evenly spaced list is really
  // tested.
  std::ranges::sort(places);
  ASSERT_GE(places.size(), 3u);
  for (size_t i = 1; i < places.size(); ++i) EXPECT_DOUBLE_EQ(places[i] - places[i - 1], 80);
  const std::vector<drive::Sight> own = tagged("_txtRank");
  ASSERT_FALSE(own.empty());
  EXPECT_TRUE(own.back().text.starts_with("排名：")) << own.back().text;
  walk(
      "expect no text \"区服：\"\ntap 672 108\nwait 300\ntap _btnAreaRank\nwait 300\ntap \"区服榜单\"\nwait "
      "500");
  EXPECT_TRUE(showsPicture("assets/image/scene2/summit/title/cn_title4.png"));
  walk("expect text \"区服：\"");
}

TEST_F(SummitRankList, AnEmptyListSaysSo) {
  // The reply is set before the tap, so the list's request already finds it.
  walk(R"(reply 110001_GC {"rank": [], "info": []}
tap "个人榜单"
wait 500
expect text "暂无榜单数据")");
}

}  // namespace
