#include "scene/active/areaImperial/areaImperialViewModel.hpp"
#include "scene/shared/boss/shopPanel.hpp"

namespace areaImperial {

void AreaImperialViewModel::openShop(Node parent, Callback closed) {
  constexpr int shopIndex = 11;
  auto self = std::static_pointer_cast<AreaImperialViewModel>(
      std::static_pointer_cast<ViewModel>(shared_from_this()));
  reqActivityShop(
      parent.whileAlive([self, parent, closed] { boss::showEventShop(parent, self, shopIndex, closed); }));
}

}  // namespace areaImperial
