#pragma once

#include "scene/active/whiteReligion/screens/screens.hpp"

namespace whiteReligion {

// The hit points left in percent, to two decimals; a living enemy never reads below 0.01.
double readyPercent(int64_t hpLeft, int64_t hpFull);

// A fight point of the route (soldier, guardian or boss) whose entry answer has filled `npcInfo`: the enemy
// met, the fight screen and the way back. `onComplete` runs once, whichever way the point is left.
void openFightPoint(const Screen& screen, PointType type, Callback onComplete);

}  // namespace whiteReligion
