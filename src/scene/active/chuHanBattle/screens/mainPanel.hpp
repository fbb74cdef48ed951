#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/chuHanBattle/model/chuHanBattleViewModel.hpp"

namespace chuHanBattle {

// The two camps face to face over the live list of generals, and the phase's word below; they redraw on
// the contest's state and on the camp's new name.
Prefab createMainPanel(const Model& model, Callback enter);

}  // namespace chuHanBattle
