#include <algorithm>

#include "drive/screen.hpp"
#include "platform/display/image.hpp"
#include "support/gameTest.hpp"

namespace {

class AllianceWarDetails : public GameTest {
 protected:
  AllianceWarDetails() { walk("login\ntap \"联盟割据\"\nawait text \"活动主题：联盟割据\"\nwait 1500"); }
};

// The award bands of the details dialog stand one under another, each starting 30 above the foot of the
// one before.
TEST_F(AllianceWarDetails, EachBandStartsThirtyAboveTheFootOfTheLast) {
  walk("shot allianceWar-bands.png");
  struct Band {
    double top, bottom;
  };
  std::vector<Band> bands;
  for (const drive::Sight& sight : drive::sights()) {
    const Node node = sight.node;
    if (node.as<Image>().filePath() != "assets/image/scene/imperial/image/10.png") continue;
    const double top = node.localToContent().y;
    bands.push_back({top, top + node.height()});
  }
  std::ranges::sort(bands, {}, &Band::top);
  ASSERT_GE(bands.size(), 2u);
  for (size_t i = 1; i < bands.size(); ++i) EXPECT_DOUBLE_EQ(bands[i].top, bands[i - 1].bottom - 30) << i;
}

}  // namespace
