/*
 * Opens the event's shop: the model requests the shop data, and the answer shows a panel whose
 * pack and exchange tabs share that same model.
 */
#include "scene/active/areaImperial/screens.hpp"

namespace areaImperial {

boss::ShopOptions shopOptions(Node screen, std::shared_ptr<boss::ShopModel> model, Callback closed) {
  constexpr int shopIndex = 11;
  const double listHeight = fabs().number("shopListHeight");
  // The prefab stores the button's size as a point, so x is its width and y its height.
  const Point button = fabs().point("exchangeButton");
  return {.parent = screen,
          .tabs = {boss::packTab(model, boss::dropLayer(screen), "活动商城",
                                 {.listHeight = listHeight, .nameColor = "fee959"}),
                   boss::exchangeTab(model, "积分兑换", "活动积分：{1}", {},
                                     {.listHeight = listHeight, .buttonSize = Size{button.x, button.y}})},
          .titleArt = fabs().picture("shopTitle"),
          .backIndex = shopIndex,
          .baseHeight = fabs().number("shopHeight"),
          .frameSize = frameSize(),
          .maskAlpha = 0.5,
          .onComplete = std::move(closed)};
}

void AreaImperialViewModel::openShop(Node parent, Callback closed) {
  // The callback holds this shared pointer, so the model outlives the request; whileAlive ties the
  // panel to its parent.
  auto self = std::static_pointer_cast<AreaImperialViewModel>(
      std::static_pointer_cast<ViewModel>(shared_from_this()));
  reqActivityShop(
      parent.whileAlive([self, parent, closed] { boss::showShopPanel(shopOptions(parent, self, closed)); }));
}

}  // namespace areaImperial
