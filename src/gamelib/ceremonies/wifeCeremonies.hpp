#pragma once

#include "platform/display/node.hpp"

namespace gUI {

// A new wife is presented. For an unknown wife only `onComplete` runs.
Node marryAnimations(int wifeID, Callback onComplete = {});
// Shows what waits in `tShowWifeBookUp`, an entry a tap.
void createBookUpgrade();

}  // namespace gUI
