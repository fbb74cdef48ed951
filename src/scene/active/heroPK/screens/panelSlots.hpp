#pragma once

#include <memory>
#include <string_view>

#include "platform/display/node.hpp"
#include "scene/active/heroPK/model/heroPKViewModel.hpp"
#include "util/registry.hpp"

namespace heroPK {

// What a panel over the main screen is opened with. The main screen redraws on the model's changes, so a
// panel tells it nothing.
struct PanelArgs {
  Node parent;
  std::shared_ptr<HeroPKViewModel> model;
  int kind = 0;      // the panel's own variant: a situation's viewer, a success box's, a notice's rank
  PlayerKey player;  // whom it shows
};

// The panels register themselves by name, so that the main screen names each once:
//   const Registered<heroPK::Panel> panel{"ownMatch", {showOwnMatchPanel}};
// ownMatch, situation, bracket, worshipList, servers, awards, enlisted, autoEnlist, notice, dispatch, replay.
struct Panel {
  void (*open)(const PanelArgs& args);
};

// False when no panel has that name.
bool openPanel(std::string_view name, const PanelArgs& args);

}  // namespace heroPK
