#pragma once

#include <memory>

#include "cUI/prefab.hpp"
#include "platform/time/signal.hpp"
#include "scene/active/deadRising/model/deadRisingViewModel.hpp"

// What the screens of one visit share besides the model: the scene's view, the main screen and the defend map
// over it, and what one asks of another (its chat back, a stop, a resume). An unset function does nothing.
namespace deadRising {

struct Siege {
  std::shared_ptr<DeadRisingViewModel> model;
  Node view;

  // The main screen.
  Node mainScreen;
  Callback createMainChat, deleteMainChat;

  // The defend map.
  Node defendMapGroup;
  Callback createDefendChat, deleteDefendChat, clearDefendMap;
  // Back to the main screen, the lists and views over the map with it.
  Callback leaveDefendMap;
  // `failed`: the sync was refused; the map goes on as it was.
  Fn<void(Callback then, Callback failed)> returnDefMap;
  // Each second of the defend map's march, for the count-downs of the lists over it.
  Signal<> marchBeat;

  DeadRisingViewModel& data() const { return *model; }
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
