#pragma once

#include "platform/display/node.hpp"
#include "scene/active/allianceWar/model/allianceWarViewModel.hpp"

namespace allianceWar {

// What the main view lends the map: it takes the touches, and shows or hides the arrows.
struct MapControls {
  Node touchArea, leftArrow, rightArrow;
};

// The map as the main view holds it. What it starts on the map does nothing once the map has gone.
struct TerritoryMap {
  Node root;        // for the main view's map group, whose origin is the canvas's bottom left corner
  Callback goHome;  // to the own main city
  Fn<void(Callback done)> visitGains;  // each region just won, then home
};

// The whole territory map, built afresh; its popups go into `stage`, the scene's view.
TerritoryMap buildTerritoryMap(Node stage, const WarModel& model, const MapControls& controls);

}  // namespace allianceWar
