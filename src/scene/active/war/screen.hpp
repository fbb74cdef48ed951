#pragma once

#include <memory>

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/war/warViewModel.hpp"
#include "util/registry.hpp"

// What the tournament's panels share with its main view.
namespace war {

struct Screen {
  Node group;  // the scene's view; every panel is drawn into it
  std::shared_ptr<WarViewModel> model;
  // Asks for the ranking again and rebuilds it; panels run it when they close.
  Callback refreshEnter;
  Callback refreshRedImg;
};

// A panel over the whole screen, behind the fifth back-key level; closing it rebuilds the ranking.
Popup openFullPanel(const Screen& screen, double maskAlpha = 1);

// The panels that the main view opens by name, each registered in its own file:
//   const Registered<war::PanelOpener> bracket{"bracket", {openBracket}};
// "bracket", "rewards", "admireList" and "admireResults".
struct PanelOpener {
  void (*open)(const Screen& screen);
};

// The alliance's own rounds, after `reqFightList` has answered.
void openMatchPanel(const Screen& screen);

}  // namespace war
