#pragma once

#include "scene/active/allianceWar/screen.hpp"

namespace allianceWar {

// What the main view lends the map: it takes the touches, and shows or hides the rest.
struct MapControls {
  Node touchArea, goButton, leftArrow, rightArrow;
};

// The whole territory map, built afresh, with the screen's map hooks set. Goes in the main view's map group,
// whose origin is the canvas's bottom left corner.
Node buildTerritoryMap(Screen& screen, const MapControls& controls);

}  // namespace allianceWar
