#pragma once

#include "scene/active/raiseArmy/screens/pieces.hpp"

namespace raiseArmy {

struct MainViewOptions {
  int iActiveID = 0;
  bool isReturnListView = false;  // opened from the theme list, which stays beneath
  Callback onComplete;            // once the hub is left
};

// The theme's hub: commander, merchant, army panel, ranks, board and chat.
void showMainView(Node view, RaiseArmyViewModel& model, const MainViewOptions& options);

// The background by own army power: 1 none yet, 2 a small army, 3 a large one.
int armyBackground(int64_t power);
// "红颜" precedes the stat word of the two themes about wives.
std::string statLabel(int smallType, const std::string& statName);

}  // namespace raiseArmy
