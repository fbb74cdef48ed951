#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/chuHanBattle/sceneHooks.hpp"

namespace chuHanBattle {

// The contest's dates, rules and servers over the three end awards; `onClose` follows its closing.
Popup showSiegeDetails(const Hooks& hooks, const Model& model, Node parent, Callback onClose);

}  // namespace chuHanBattle
