#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/chuHanBattle/model/chuHanBattleViewModel.hpp"

namespace chuHanBattle {

// The contest's dates, rules and servers over the three end awards, in `parent`; its rankings open in
// `view`, and `onClose` follows its closing.
Popup showSiegeDetails(Node view, const Model& model, Node parent, Callback onClose);

}  // namespace chuHanBattle
