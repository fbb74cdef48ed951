#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/war/model/warViewModel.hpp"
#include "scene/shared/allianceFight/war.hpp"
#include "util/registry.hpp"

// The panels of the tournament's main view. Each is drawn into `view`, the scene's view, and has the screen
// ask for its standings anew as it closes.
namespace war {

// A panel over the whole screen, behind the fifth back-key level.
Popup openFullPanel(Node view, const WarModel& model, double maskAlpha = 1);

// The tournament as the battle playback shows it, its replay's cover over the scene's view.
allianceFight::War fightWar(Node view, const WarModel& model);

// The panels that the main view opens by name, each registered in its own file:
//   const Registered<war::PanelOpener> bracket{"bracket", {openBracket}};
// "bracket", "rewards", "admireList" and "admireResults".
struct PanelOpener {
  void (*open)(Node view, const WarModel& model);
};

// The alliance's own rounds, after `reqFightList` has answered.
void openMatchPanel(Node view, const WarModel& model);

}  // namespace war
