#include "scene/active/areaImperial/screens.hpp"

namespace areaImperial {

boss::ShopOptions shopOptions(Node screen, std::shared_ptr<boss::ShopModel> model, Callback closed) {
  constexpr int shopIndex = 11;
  constexpr double listHeight = 810;
  return {.parent = screen,
          .tabs = {boss::packTab(model, boss::dropLayer(screen), "活动商城",
                                 {.listHeight = listHeight, .nameColor = "fee959"}),
                   boss::exchangeTab(model, "积分兑换", "活动积分：{1}", {},
                                     {.listHeight = listHeight, .buttonSize = Size{140, 60}})},
          .titleArt = "assets/image/title/title189.png",
          .backIndex = shopIndex,
          .baseHeight = 840,
          .frameSize = Size{700, 1100},
          .maskAlpha = 0.5,
          .onComplete = std::move(closed)};
}

void AreaImperialViewModel::openShop(Node parent, Callback closed) {
  auto self = std::static_pointer_cast<AreaImperialViewModel>(
      std::static_pointer_cast<ViewModel>(shared_from_this()));
  reqActivityShop(
      parent.whileAlive([self, parent, closed] { boss::showShopPanel(shopOptions(parent, self, closed)); }));
}

}  // namespace areaImperial
