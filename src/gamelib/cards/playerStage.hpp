#pragma once

#include "cUI/prefab.hpp"
#include "gamelib/cards/playerProfile.hpp"

// The upper half of a player's card: backdrop, figure, seal, name plate and what VIP levels add to them.
void fillPlayerStage(Prefab card, const PlayerProfile& player, const std::string& areaLabel);
