#pragma once

#include "scene/active/yingtianAc/academy.hpp"

namespace yingtianAc {

// Writes the player's present prestige into the rows, stamped `now` where it changed, adds the player's
// row where it is missing, and orders them: by prestige, then the earlier time first.
void standOwnRow(std::vector<MainRankRow>& rows, const MainRankRow& own, int64_t now);

// The own bar shows while the player's row, 40 points a place, is out of the window.
bool showsOwnBar(int place, double windowHeight, double contentY);

// The rank strip of the main view, as the last details answer and the present prestige have it.
void fillRankStrip(const Academy& academy, Prefab root);

}  // namespace yingtianAc
