#pragma once

#include <memory>

#include "scene/active/multiActive/multiActiveViewModel.hpp"

namespace multiActive {

// Both award tables, the own standing and the claim. `onClose` runs once the page has gone.
void showRankAwards(Node screen, const std::shared_ptr<MultiActiveViewModel>& model, Callback onClose);

}  // namespace multiActive
