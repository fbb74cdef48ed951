#include "scene/active/areaImperial/areaImperialViewModel.hpp"
#include "scene/shared/boss/shopPanel.hpp"

namespace areaImperial {
namespace {

constexpr int shopIndex = 11;

// The award fly-off falls in a layer over everything else of the screen, made when first needed.
Node effectGroupOf(Node screen) {
  Node layer = screen.f("gEffectGroup");
  if (!layer) {
    layer = newGroup();
    screen.insertWithTag("gEffectGroup", layer);
  }
  return layer.toFront();
}

}  // namespace

void AreaImperialViewModel::openShop(Node parent, Callback closed) {
  auto self = std::static_pointer_cast<AreaImperialViewModel>(
      std::static_pointer_cast<ViewModel>(shared_from_this()));
  reqActivityShop(parent.whileAlive([self, parent, closed] {
    const std::shared_ptr<boss::ShopModel> shop = self;
    boss::showShopPanel({.parent = parent,
                         .tabs = {boss::packTab(shop, effectGroupOf(parent)), boss::exchangeTab(shop)},
                         .backIndex = shopIndex,
                         .onComplete = closed});
  }));
}

}  // namespace areaImperial
