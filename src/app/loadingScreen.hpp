#pragma once

#include "util/fn.hpp"

namespace game_main {

// Stays until 1500 ms after the first call of the function that it returns; `onGone` then runs, once.
// `whileFull` runs once the bar is full, in the pause before the screen fades.
Callback showLoadingScreen(Callback onGone, Callback whileFull);

}  // namespace game_main
