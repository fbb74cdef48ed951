#pragma once

#include <memory>

#include "scene/active/multiActive/multiActiveViewModel.hpp"

namespace multiActive {

// Where the player spends event items on the theme's target. `shopPropID` is shown first while held;
// `onBoxClosed` runs whenever an item box opened from here has closed.
void activeView(Node screen, const std::shared_ptr<MultiActiveViewModel>& model, Callback onBoxClosed,
                int shopPropID = 0);

}  // namespace multiActive
