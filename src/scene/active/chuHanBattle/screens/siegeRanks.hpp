#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/chuHanBattle/model/chuHanBattleViewModel.hpp"

namespace chuHanBattle {

// The full general or personal ranking, as `reqEnterRankDetail` last loaded it.
Popup showSiegeRank(Node parent, const Model& model, AwardKind kind, Callback onClose);

}  // namespace chuHanBattle
