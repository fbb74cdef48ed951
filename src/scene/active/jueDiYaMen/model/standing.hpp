#pragma once

#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"

// What the screens ask of the player's standing and of the hour.
namespace jueDiYaMen {

// The own row says eliminated.
bool isOwnOut(const JueDiYaMenViewModel& model);
// An elimination is being settled, or the day's hours are not on: nothing is fought.
bool isQuiet(JueDiYaMenViewModel& model);
// From the end of play to the end of its settlement, both included.
bool isSettlingEnd(const JueDiYaMenViewModel& model);

}  // namespace jueDiYaMen
