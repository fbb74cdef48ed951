#pragma once

#include "gamelib/dialogs/popup.hpp"

namespace show {

class ShowViewModel;

struct DispatchOptions {
  int placeID = 0;
  int64_t totalAttribute = 0, totalSupport = 0;  // of the place as last shown
};

// The player's free adult children of the kind's sex, each with the chance it would have at the place. It
// goes once the server has taken the child, and the screens redraw on the dispatch.
Popup showDispatchDialog(Node parent, ShowViewModel& model, const DispatchOptions& options);

}  // namespace show
