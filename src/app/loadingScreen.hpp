#pragma once

#include "util/fn.hpp"

namespace game_main {

// Stays until 1500 ms after the first call of the function that it returns; `onGone` then runs, once.
Callback showLoadingScreen(Callback onGone);

}  // namespace game_main
