#pragma once

#include "util/fn.hpp"

namespace game_main {

// Before a login: calls `goOn` unless the player has to update first, or chooses to.
void checkVersion(Callback goOn);

}  // namespace game_main
