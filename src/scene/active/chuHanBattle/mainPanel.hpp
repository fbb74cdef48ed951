#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/chuHanBattle/chuHanBattleViewModel.hpp"
#include "scene/active/chuHanBattle/sceneHooks.hpp"

namespace chuHanBattle {

// The two camps face to face over the live list of generals; sets the hooks that refresh them.
Prefab createMainPanel(const Hooks& hooks, const Model& model, Callback enter);

}  // namespace chuHanBattle
