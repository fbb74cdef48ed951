/*
 * Builds the shop's options from a model filled by hand, shows the panel and measures what was
 * drawn, so no exchange data has to come from an answer.
 */
#include "scene/active/whiteReligion/screens/sidePanels.hpp"
#include "scene/shared/boss/shopFrame.hpp"
#include "support/gameTest.hpp"

namespace whiteReligion {
namespace {

class LotusShopFrame : public GameTest {
 protected:
  // Members are initialized before this body runs, so the model already exists when the login is
  // walked.
  LotusShopFrame() { walk("login"); }
  std::shared_ptr<WhiteReligionViewModel> model = std::make_shared<WhiteReligionViewModel>();
};

TEST_F(LotusShopFrame, StandsInTheOlderBoxWithoutTabsAndWithTheOldButtons) {
  // One exchange row gives one button, which is why a single size is expected below.
  model->config.exchanges = {{.id = 1, .awards = {Award::prop(2, 1)}, .basePrice = 100, .limit = 5}};
  const boss::ShopOptions options = exchangeShopOptions(stage(), model);
  EXPECT_TRUE(options.isOldFrame);
  const Popup popup = boss::showShopPanel(options);
  walk("wait 400");
  const boss::ShopFrame shop = boss::frameOf(popup, "_scroll");
  EXPECT_EQ(shop.frame, (Size{715, 1020})) << "the older box draws 700 by 950 inside its border";
  EXPECT_EQ(shop.panel, (Size{650, 850}));
  EXPECT_EQ(shop.listHeight, 810);
  EXPECT_EQ(shop.maskAlpha, 0.7);
  EXPECT_EQ(boss::exchangeButtonsOf(popup), (std::vector<Size>{{140, 65}}));
  walk(R"(expect no tag btnName
          expect text "活动积分：0")");
}

}  // namespace
}  // namespace whiteReligion
