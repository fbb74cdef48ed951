#pragma once

#include "scene/active/allianceWar/model/allianceWarViewModel.hpp"
#include "scene/active/allianceWar/rules/cityPlacement.hpp"
#include "scene/active/allianceWar/screens/mapGeometry.hpp"

// The pieces of one page of the territory map.
namespace allianceWar {

// A window page's sub-layers, back to front.
struct TileLayers {
  Node container, otherTiles, ownTiles, cities, mainCities, spare;
};

TileLayers newTileLayers(Node parent);
// A page's background: its picture, its 260 outlines and its weather.
struct PageGroup {
  Node group, grid;
  std::vector<Node> outlines;  // by grid number, made when the page is first shown
};
PageGroup newPageGroup(Node parent, int which);
void showOutlines(PageGroup& page);

Node drawTilePicture(const TileLayers& layers, Point at, bool isOwn);
// The city and, for a main city, its alliance's tile, whose popup goes into `stage`; gives that tile, or a
// dead handle.
Node drawCity(Node stage, const WarModel& model, const TileLayers& layers, Point at, const City& city);
// A region just won: a glow, and "地块+1" rising from it.
Node drawTwinkle(Node tilePicture);

}  // namespace allianceWar
