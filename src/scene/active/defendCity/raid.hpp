#pragma once

#include "platform/display/node.hpp"

namespace defendCity {

// A troop of kind 1 to 3 marches on the gate, fights and shouts. Its soldiers stay for the next raid.
void playEnemyRaid(Node enemyLayer, int kind, Callback done);

}  // namespace defendCity
