/*
 * Opens the shared shop panel with this event's options over a fake model, then measures what
 * stands on the stage, first on the pack tab and then on the exchange tab.
 */
#include "drive/screen.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "scene/active/areaImperial/screens.hpp"
#include "scene/shared/boss/fakeModels.hpp"
#include "scene/shared/boss/shopFrame.hpp"
#include "support/gameTest.hpp"

namespace areaImperial {
namespace {

class ImperialShop : public GameTest {
 protected:
  ImperialShop() { walk("login"); }
  std::shared_ptr<boss::FakeShop> model = std::make_shared<boss::FakeShop>();
};

TEST_F(ImperialShop, StandsInItsOwnFrameOverAHalfDarkMask) {
  const Popup popup = boss::showShopPanel(shopOptions(stage(), model, {}));
  // The panel is measured only after this wait, so that its opening has run.
  walk("wait 400");
  const boss::ShopFrame packs = boss::frameOf(popup);
  EXPECT_EQ(packs.frame, (Size{700, 1100}));
  EXPECT_EQ(packs.panel, (Size{650, 840}));
  EXPECT_EQ(packs.listHeight, 810);
  EXPECT_EQ(packs.maskAlpha, 0.5);
  EXPECT_EQ(gUI::curSceneIndex(), 11);
  int names = 0;
  for (const drive::Sight& sight : drive::sights()) {
    // Labels with the same tag outside the popup must not be counted.
    if (sight.tag != "_txtName" || !sight.node.isWithin(popup)) continue;
    EXPECT_EQ(sight.node.fillColor(), Color::hex(0xFEE959)) << sight.text;
    ++names;
  }
  // Without a single label the colour check above would pass unseen.
  EXPECT_GT(names, 0);
  walk(R"(tap "积分兑换"
          wait 300)");
  EXPECT_EQ(boss::frameOf(popup, "_scroll").listHeight, 810);
  const std::vector<Size> buttons = boss::exchangeButtonsOf(popup);
  ASSERT_FALSE(buttons.empty());
  for (const Size& size : buttons) EXPECT_EQ(size, (Size{140, 60}));
}

}  // namespace
}  // namespace areaImperial
