#pragma once

#include "scene/active/chuHanBattle/model/chuHanBattleViewModel.hpp"

namespace chuHanBattle {

enum class RankTab : int { generals = 1, players = 2 };

// The top five of the generals or the players, with the player's own row, at the top of the battle screen.
// Its button and link ask for the full lists and then open the rank popup on the tab shown. It redraws on
// the contest's state.
Node createRankPanel(Node slot, Model model, Fn<void(RankTab)> openRank);

}  // namespace chuHanBattle
