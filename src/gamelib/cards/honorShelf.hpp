#pragma once

#include "gamelib/cards/playerProfile.hpp"
#include "platform/scroll/scrollView.hpp"

// Lays a player's badges and titles out, three to a row. False when there is neither.
bool fillHonorShelf(ScrollView shelf, const PlayerProfile& player);
