#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/chuHanBattle/model/chuHanBattleViewModel.hpp"

namespace chuHanBattle {

// The yamen visits on the player and on his camp's generals, newest first, as `reqCamp` loaded them.
Popup showDefendRecords(Node layer, Model model);

}  // namespace chuHanBattle
