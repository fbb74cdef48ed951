#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/raiseArmy/model/raiseArmyViewModel.hpp"

namespace raiseArmy {

// Seven rows over an endless run of pay missions, recycled as the player scrolls. `screen` takes the touch
// shield while a stamp lands.
void createMissionWindow(Prefab page, RaiseArmyViewModel& model, const std::string& label, Node screen,
                         Callback onPayChanged);

// The row's goal line in the look of its state.
std::string increaseLine(const std::string& label, int64_t increase, const MissionRow& row);

}  // namespace raiseArmy
