#pragma once

#include "util/fn.hpp"

namespace gUI {

// Brings the configuration tables up to date behind a progress bar. `onComplete` runs when the player
// confirms, and not at all when the tables cannot be had.
void checkServerData(Callback onComplete = {});

}  // namespace gUI
