#pragma once

#include "gamelib/dialogs/popup.hpp"

namespace gUI {

// The rewards of the first seven days. `done` runs when the period ends, and when a claim leaves no day to
// claim.
Popup createSeven(Callback done, Node parent = {});

}  // namespace gUI
