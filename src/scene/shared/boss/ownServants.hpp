#pragma once

#include "model/boss/rules.hpp"

// The player's servants in an event's fight panel.
namespace boss {

// Without the charms; some releases count the fief's bonus.
double servantPower(int servantID, bool hasFiefBonus);
// Those not in exile, in the panel's order.
std::vector<ServantTurn> ownServantOrder(const std::vector<ServantDay>& days, bool hasFiefBonus,
                                         bool ascending);

}  // namespace boss
