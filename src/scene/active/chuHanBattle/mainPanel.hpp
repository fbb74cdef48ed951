#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/chuHanBattle/chuHanBattleViewModel.hpp"
#include "scene/active/chuHanBattle/sceneHooks.hpp"

namespace chuHanBattle {

// The two camps face to face over the live list of generals; sets the hooks that refresh them.
Prefab createMainPanel(const Hooks& hooks, const Model& model, Callback enter);

// The camp's servers merged into ranges, cut to one line of `width` at `size`.
std::string areaSummary(const std::vector<int64_t>& areas, double width, double size, const char* cut);

}  // namespace chuHanBattle
