#pragma once

#include "cUI/prefab.hpp"

namespace gUI {

enum class Placement { home, map };

// Who the player is and what he owns, with the way to the other main screen.
// `onRefresh` follows each `refreshTopMsg`.
Prefab newHomeTop(Node parent, Placement placement, Callback onRefresh = {});
// After a change of the player's resources. Does nothing while no top bar exists.
void refreshTopMsg();

}  // namespace gUI
