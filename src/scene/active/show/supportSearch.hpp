#pragma once

#include "scene/active/show/placeHooks.hpp"

namespace show {

class ShowViewModel;

// The place's entrants to support, and the search by server and player number. Opened once the place's
// support list has answered; `onClose` runs when its close button removes it.
Node createSupportView(Node parent, ShowViewModel& model, int placeID, const PlaceHooks& hooks,
                       Callback onClose = {});

}  // namespace show
