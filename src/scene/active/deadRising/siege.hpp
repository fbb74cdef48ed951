#pragma once

#include <memory>

#include "cUI/prefab.hpp"
#include "scene/active/deadRising/deadRisingViewModel.hpp"

// What the screens of the siege share for one visit: the model, the scene's view and the functions that
// each screen publishes so that another may refresh, stop or resume it. An unset function does nothing.
namespace deadRising {

struct Siege {
  std::shared_ptr<DeadRisingViewModel> model;
  Node view;

  // The main screen.
  Node mainScreen;
  Callback createMainChat, deleteMainChat;

  // The defend map.
  Node defendMapGroup, defendtouchMask;
  Callback createDefendChat, deleteDefendChat, clearDefendMap, refreshDefendViewRed;
  // Back to the main screen, the lists and views over the map with it.
  Callback leaveDefendMap;
  // `failed`: the sync was refused; the map goes on as it was.
  Fn<void(Callback then, Callback failed)> returnDefMap;

  // The rank strip on the defend map; its selected tab, 1 camps and 2 players.
  Callback refreshMainTopRank;
  int refreshMainTopRankIndex = 1;

  // The lists over the defend map, and the rank and award view.
  Callback refreshThrowZombieList, refreshThrowZombieListByTime;
  Callback refreshZombieList, refreshZombieListByTime;

  DeadRisingViewModel& data() const { return *model; }
  // The rank list that the strip shows, reloaded, and the strip with it.
  void reloadRankStrip() const;
};

PrefabModule mainFabs();
PrefabModule mapFabs();

}  // namespace deadRising

namespace deadRising {

// The camp's chat box, built into `g`, lowered by `drop` from its usual place.
Node campChat(const Siege& siege, Node g, double drop = 0);
// Where a map's chat box sits: on the strip along the bottom edge.
constexpr double mapChatDrop = 122;
// The title picture of the camp type and the rule button, on a map's or the main screen's top bar.
void dressTopBar(const Siege& siege, Node bar);

}  // namespace deadRising
