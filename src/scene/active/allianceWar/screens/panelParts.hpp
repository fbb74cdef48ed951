#pragma once

#include <string>

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"

// What the battle panels share: their layouts, texts of numbers and servers, and their full-screen frame.
namespace allianceWar {

inline const PrefabModule& fightFabs() {
  static const PrefabModule module{"active.allianceWar.allianceFightFabs"};
  return module;
}

std::string powerText(int64_t power);
std::string serverLabel(int64_t area);
std::string planPicture(int planID);

// A full-screen panel over a dim layer, shown and removed without motion, in a holder of its own that goes
// with it.
Popup openFullPopup(Node holder, Callback onClose);
// Its layout, whose `gTop` gets the top bar with the title picture; the bar's close button closes it.
Prefab fillFullPanel(const Popup& popup, const char* builder, const std::string& title);

}  // namespace allianceWar
