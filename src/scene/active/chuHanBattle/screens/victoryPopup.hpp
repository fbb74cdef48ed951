#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/chuHanBattle/model/chuHanBattleViewModel.hpp"

namespace chuHanBattle {

// The camp that won and its top general, dressed in the victory costume; once for each visit of the battle
// screen.
Popup showVictoryPopup(Node parent, ChuHanBattleViewModel& model);

}  // namespace chuHanBattle
