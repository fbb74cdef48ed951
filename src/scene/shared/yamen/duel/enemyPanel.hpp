#pragma once

#include "cUI/prefab.hpp"
#include "scene/shared/yamen/court.hpp"

// The enemy's side of the pre-fight screen: the official, what is left of his servants, and their cards.
namespace yamen::duel {

// `onCard` gets the slot, 1 to 3, of a tapped card.
void showEnemy(const Court& court, const Prefab& screen, Fn<void(int slot)> onCard);

}  // namespace yamen::duel
