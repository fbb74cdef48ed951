#pragma once

#include <memory>

#include "scene/active/multiActive/multiActiveViewModel.hpp"

namespace multiActive {

// Where the player spends event items on the theme's target. `shopPropID` is shown first while held.
void activeView(Node screen, const std::shared_ptr<MultiActiveViewModel>& model, int shopPropID = 0);

}  // namespace multiActive
