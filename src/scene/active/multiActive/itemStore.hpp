#pragma once

#include <memory>

#include "scene/active/multiActive/multiActiveViewModel.hpp"

namespace multiActive {

struct ItemStoreOptions {
  enum class Page { shop, warehouse };

  Page openIndex = Page::shop;
  // With an item chosen, or still held when the box closes. Without one, choosing opens the play view.
  Fn<void(int propID)> listener;
};

void showItemStore(Node screen, const std::shared_ptr<MultiActiveViewModel>& model,
                   const ItemStoreOptions& options);

}  // namespace multiActive
