#pragma once

#include <memory>

#include "scene/active/multiActive/multiActiveViewModel.hpp"

namespace multiActive {

// Both award tables, the own standing and the claim. Once the page has gone it asks for the standing again,
// for the rank award's dot.
void showRankAwards(Node screen, const std::shared_ptr<MultiActiveViewModel>& model);

}  // namespace multiActive
