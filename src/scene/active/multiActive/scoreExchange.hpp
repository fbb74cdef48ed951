#pragma once

#include "scene/active/multiActive/multiActiveViewModel.hpp"

namespace multiActive {

// The points buy items, one card per exchange row, each with the exchanges left.
void showScoreExchange(Node screen, const std::shared_ptr<MultiActiveViewModel>& model);

}  // namespace multiActive
