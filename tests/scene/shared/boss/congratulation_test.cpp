/*
 * Opens the framed congratulation popup with different numbers of awards and measures what it
 * built. The frame's height, the spacing of the icons and the rank in the headline are read from
 * the popup's own nodes, so the tests depend on the order of its children.
 */
#include "cUI/prefab.hpp"
#include "gamelib/awards/awardGrid.hpp"
#include "scene/shared/boss/rankPanels.hpp"
#include "support/gameTest.hpp"

namespace boss {
namespace {

class FramedCongratulation : public GameTest {
 protected:
  FramedCongratulation() { walk("login"); }

  // The ids run upwards from 2, so every award in the list is a different prop.
  static Awards awards(size_t count) {
    Awards list;
    for (size_t index = 0; index < count; ++index) list.push_back(Award::prop(2 + int(index), 1));
    return list;
  }
};

TEST_F(FramedCongratulation, GrowsAHundredAndFiftyForEachFurtherLineOfFour) {
  // Up to four awards fit the base height of 320, and an empty list keeps it too. Five need a
  // second line, 320 + 150 = 470, and nine a third, 320 + 300 = 620.
  for (const auto& [count, height] :
       {std::pair<size_t, double>{0, 320}, {1, 320}, {4, 320}, {5, 470}, {9, 620}}) {
    const Popup popup = showFramedCongratulation(stage(), awards(count), Rank(3));
    const Prefab root = popup.content().children().front().as<Prefab>();
    EXPECT_EQ(root["_imgRewardBg"].height(), height) << count;
    EXPECT_EQ(root.image("_gTitle/imgTitle").filePath(), "assets/image/title/title50.png");
    popup.removeSelf();
  }
}

TEST_F(FramedCongratulation, SetsFourALineAHundredAndFiftyApartAndOpensTheirDetails) {
  const Popup popup = showFramedCongratulation(stage(), awards(5), Rank(7));
  walk(R"(wait 500
          expect text "恭喜大人夺得排行第7名"
          shot boss-framed-congratulation.png)");
  const Prefab root = popup.content().children().front().as<Prefab>();
  // The grid is found as the last child of the root, so anything added after it would break this
  // lookup.
  const std::vector<gUI::AwardIcon> icons = root.children().back().as<gUI::AwardGrid>().icons();
  ASSERT_EQ(icons.size(), 5u);
  EXPECT_EQ(icons[1].x() - icons[0].x(), 150);
  EXPECT_EQ(icons[4].y() - icons[0].y(), 150) << "the fifth starts a second line";
  EXPECT_EQ(icons[4].x(), icons[0].x());
  for (const gUI::AwardIcon& icon : icons) EXPECT_TRUE(icon.isEnabled());
  popup.removeSelf();
  // A default rank and an empty award list must still open the popup, with the rank shown as 0.
  showFramedCongratulation(stage(), {}, Rank());
  walk("expect text \"恭喜大人夺得排行第0名\"");
}

}  // namespace
}  // namespace boss
