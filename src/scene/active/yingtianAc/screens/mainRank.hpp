#pragma once

#include "scene/active/yingtianAc/screens/academy.hpp"

namespace yingtianAc {

// The own bar shows while the player's row, 40 points a place, is out of the window.
bool showsOwnBar(int place, double windowHeight, double contentY);

// The rank strip of the main view, as the last details answer and the present prestige have it.
void fillRankStrip(const Academy& academy);

}  // namespace yingtianAc
