#pragma once

#include <memory>

#include "scene/active/multiActive/multiActiveViewModel.hpp"

namespace multiActive {

struct ItemStoreOptions {
  enum Page { shop = 1, warehouse = 2 };

  Page openIndex = shop;
  // With an item chosen, or still held when the box closes. Without one, choosing opens the play view.
  Fn<void(int propID)> listener;
  int curScene = 4;
};

void showItemStore(Node screen, const std::shared_ptr<MultiActiveViewModel>& model,
                   const ItemStoreOptions& options);

}  // namespace multiActive
