/*
 * Opens the mission panel in a driven game and checks its layout from what is seen on screen. The
 * fixture's constructor walks to the panel, tagged collects the drawn items by tag, and the tests
 * compare their bounds, with half a unit of tolerance where positions must agree.
 */
#include <algorithm>

#include "drive/screen.hpp"
#include "support/gameTest.hpp"

namespace {

double middleOf(const Bounds& box) { return (box.xMin + box.xMax) / 2; }

// An absent tag gives an empty list, so callers check the size before indexing.
std::vector<drive::Sight> tagged(std::string_view tag) {
  std::vector<drive::Sight> found;
  for (const drive::Sight& sight : drive::sights())
    if (sight.tag == tag) found.push_back(sight);
  return found;
}

class FindChouheungMissions : public GameTest {
 protected:
  FindChouheungMissions() {
    walk("login\nopen active.findChouheungView\nwait 600\ntap _btnMission\nwait 800");
  }
};

// The header is the reveal prop's icon and its count, the two centred on the band.
TEST_F(FindChouheungMissions, TheHeaderCentresThePropAndItsCountOnTheBand) {
  const std::vector<drive::Sight> icon = tagged("_gHeaderIcon"), header = tagged("_rtxtHeader"),
                                  band = tagged("_imgBand");
  ASSERT_EQ(icon.size(), 1u);
  ASSERT_EQ(header.size(), 1u);
  ASSERT_EQ(band.size(), 1u);
  const std::string& count = header[0].text;
  // The empty check is needed: find_first_not_of returns npos for an empty string too.
  EXPECT_TRUE(!count.empty() && count.find_first_not_of("0123456789") == std::string::npos) << count;
  EXPECT_LT(icon[0].seen.xMax, header[0].seen.xMin) << "the icon comes first";
  // Icon and count are measured as one box, from the icon's left edge to the count's right.
  EXPECT_NEAR(middleOf({icon[0].seen.xMin, 0, header[0].seen.xMax, 0}), middleOf(band[0].seen), 0.5);
  EXPECT_NEAR((icon[0].seen.yMin + icon[0].seen.yMax) / 2, (band[0].seen.yMin + band[0].seen.yMax) / 2, 0.5);
}

// Every row names its award after "奖励：", the prop's icon starting at the tip's right edge.
TEST_F(FindChouheungMissions, EachRowsAwardFollowsItsTip) {
  const std::vector<drive::Sight> tips = tagged("_txtAwardTip");
  // Without this, a panel with no rows would pass the loop below unchecked.
  ASSERT_GE(tips.size(), 3u);
  const std::vector<drive::Sight> icons = tagged("icon");
  for (const drive::Sight& tip : tips) {
    EXPECT_EQ(tip.text, "奖励：");
    const double line = (tip.seen.yMin + tip.seen.yMax) / 2;
    // An icon belongs to the row if the tip's middle line crosses it and it does not start left of
    // the tip's right edge.
    const auto beside = std::ranges::find_if(icons, [&](const drive::Sight& icon) {
      return icon.seen.yMin < line && line < icon.seen.yMax && icon.seen.xMin >= tip.seen.xMax - 0.5;
    });
    ASSERT_NE(beside, icons.end()) << "a row's award icon";
    EXPECT_NEAR(beside->seen.xMin, tip.seen.xMax, 0.5);
  }
}

}  // namespace
