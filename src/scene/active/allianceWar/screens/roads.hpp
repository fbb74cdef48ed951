#pragma once

#include "scene/active/allianceWar/model/allianceWarViewModel.hpp"

// The war roads of the territory map, drawn as they stand when the map is built.
namespace allianceWar {

struct RoadLayer {
  Node container, inner;  // `inner` has its origin at the first page's centre
  int pageCount = 0;
};

RoadLayer newRoadLayer(Node parent, int pageCount);
// `left` is the first page's left edge, `y` the pages' middle.
void placeRoadLayer(const RoadLayer& layer, double left, double y);
void drawRoads(const AllianceWarViewModel& model, const RoadLayer& layer, int tilesPerSeat);

}  // namespace allianceWar
