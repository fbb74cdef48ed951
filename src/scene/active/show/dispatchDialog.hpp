#pragma once

#include "gamelib/dialogs/popup.hpp"

namespace show {

class ShowViewModel;

struct DispatchOptions {
  int placeID = 0;
  int64_t totalAttribute = 0, totalSupport = 0;  // of the place as last shown
  Callback onDispatched;                         // once the server took the child
};

// The player's free adult children of the kind's sex, each with the chance it would have at the place.
Popup showDispatchDialog(Node parent, ShowViewModel& model, const DispatchOptions& options);

}  // namespace show
