#pragma once

#include "scene/active/raiseArmy/sceneLinks.hpp"

namespace raiseArmy {

// The weapon check before an attack. False when the player has nothing to fire at this target: then it has
// shown why. `asker` is what the no-cannon dialog's road to recruiting closes.
bool checkWeapon(const Links& links, Reach reach, Callback closeAsker);

// "当前 炮 数量不足无法进攻，是否前往招募？"; OK opens the recruit page, then closes the asker.
void showNoCannonDialog(const Links& links, Callback closeAsker);

}  // namespace raiseArmy
