/*
 * Opens the event's shop: the shop's figures are asked for first, and the shared panel is shown
 * when they arrive, if `parent` is still there.
 */
#include "scene/active/areaRootDemon/areaRootDemonViewModel.hpp"
#include "scene/shared/boss/shopPanel.hpp"

namespace areaRootDemon {

void AreaRootDemonViewModel::openShop(Node parent, Callback closed) {
  constexpr int shopIndex = 13;
  // The callback holds this pointer, which keeps the model alive until the answer.
  auto self = std::static_pointer_cast<AreaRootDemonViewModel>(
      std::static_pointer_cast<ViewModel>(shared_from_this()));
  reqActivityShop(
      parent.whileAlive([self, parent, closed] { boss::showEventShop(parent, self, shopIndex, closed); }));
}

}  // namespace areaRootDemon
