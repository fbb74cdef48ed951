#pragma once

#include <optional>

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/chuHanBattle/model/chuHanBattleViewModel.hpp"

namespace chuHanBattle {

// "汉军：1区、3区": a camp's name and its servers.
std::string campServersText(const ChuHanBattleViewModel& model, int campID);
// The camps' servers in full, where the details had to cut their line.
Popup showServerList(Node parent, const std::string& first, const std::optional<std::string>& second = {});

}  // namespace chuHanBattle
