#pragma once

#include "cUI/prefab.hpp"
#include "scene/shared/yamen/court.hpp"

// The enemy's side of the pre-fight screen: the official, what is left of his servants, and their cards.
namespace yamen::duel {

// What the pre-fight screen's layout binds: the enemy's title lines and bar, and which of the hall's and the
// field's lines show.
cui::Bindings enemyBindings(const Court& court);

// The rest, once it is bound: the title's place, the bars, the post and the cards. `onCard` gets the slot, 1
// to 3, of a tapped card.
void showEnemy(const Court& court, const Prefab& screen, Fn<void(int slot)> onCard);

}  // namespace yamen::duel
