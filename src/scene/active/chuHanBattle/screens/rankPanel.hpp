#pragma once

#include <optional>

#include "scene/active/chuHanBattle/model/chuHanBattleViewModel.hpp"

namespace chuHanBattle {

enum class RankTab : int { generals = 1, players = 2 };

struct RankPanel {
  Node root;
  // The remembered tab when none is given; nothing once the panel is gone.
  Fn<void(std::optional<RankTab>)> refreshTab;
};

// The top five of the generals or the players, with the player's own row, at the top of the battle screen.
// Its button and link ask for the full lists and then open the rank popup on the tab shown.
RankPanel createRankPanel(Node slot, Model model, Fn<void(RankTab)> openRank);

}  // namespace chuHanBattle
