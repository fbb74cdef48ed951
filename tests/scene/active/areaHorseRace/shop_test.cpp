/*
 * Checks the race shop's measures, first from its options and the popup they build, then on the
 * opened screen. Frame and list sizes are read back from the popup, while the exchange cells are
 * measured from where their button texts are seen.
 */
#include "drive/screen.hpp"
#include "scene/active/areaHorseRace/screens.hpp"
#include "scene/shared/boss/shopFrame.hpp"
#include "support/gameTest.hpp"

namespace areaHorseRace {
namespace {

class RaceShop : public GameTest {
 protected:
  RaceShop() { walk("login"); }
  std::shared_ptr<AreaHorseRaceViewModel> model = std::make_shared<AreaHorseRaceViewModel>();
};

TEST_F(RaceShop, StandsInItsOwnFrameWithItsTabsCloserAndTallerLists) {
  const boss::ShopOptions options = raceShopOptions(stage(), model);
  EXPECT_EQ(options.tabStep, 155);
  EXPECT_EQ(options.tabColor, "yellow");
  EXPECT_EQ(options.tabOverColor, "yellow");
  const Popup popup = boss::showShopPanel(options);
  walk("wait 400");
  const boss::ShopFrame shop = boss::frameOf(popup, "_scroll");
  EXPECT_EQ(shop.frame, (Size{700, 1100}));
  EXPECT_EQ(shop.panel, (Size{650, 840}));
  EXPECT_EQ(shop.listHeight, 810);
  EXPECT_EQ(shop.maskAlpha, 0.5);
  // Both tabs must keep the tall list, so the frame is read again after each tap.
  for (const char* tab : {"仓库", "积分兑换"}) {
    walk(concat("tap \"", tab, "\"\nwait 300"));
    EXPECT_EQ(boss::frameOf(popup, "_scroll").listHeight, 810) << tab;
  }
}

TEST_F(RaceShop, ExchangeCellsStand195ApartWithTheirButtons140By60) {
  walk(R"(open active.areaHorseRaceView
          tap "活动商店"
          wait 500
          tap "积分兑换"
          wait 300)");
  std::vector<double> middles;
  for (const drive::Sight& sight : drive::sights()) {
    if (sight.text != "兑换") continue;
    // The middle of the text stands for the middle of its cell, so equal gaps between texts mean
    // equal gaps between cells.
    middles.push_back((sight.seen.xMin + sight.seen.xMax) / 2);
    const Node button = sight.node.parent()["btn"];
    EXPECT_EQ(Size(button.width(), button.height()), (Size{140, 60}));
  }
  // Two gaps need three cells, and the indices below rely on them.
  ASSERT_GE(middles.size(), 3u);
  EXPECT_NEAR(middles[1] - middles[0], 195, 0.5);
  EXPECT_NEAR(middles[2] - middles[1], 195, 0.5);
}

}  // namespace
}  // namespace areaHorseRace
