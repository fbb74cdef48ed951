#pragma once

#include <array>
#include <vector>

#include "platform/display/geometry.hpp"
#include "scene/active/refute/rules/war.hpp"

// Where the war map puts its tiles: side 2 from the top down, side 1 from the bottom up, each leader pinned
// outside the scrolling map. Pure, so a table tests it.
namespace refute {

constexpr double rowStep = 143, tileGap = 134, dividerDown = 140, mapView = 810;

struct TilePlace {
  size_t member = 0;  // in the side's sorted rows
  Point at;           // x the centre, y the top edge; on the map, or on the screen when pinned
  bool isPinned = false;
};

struct SideLayout {
  std::vector<TilePlace> tiles;
  std::vector<double> bands;  // the top of each row band
  double section = 0;         // the top of the side's background section
};

struct MapLayout {
  std::array<SideLayout, 2> sides;  // side 1, side 2
  double divider = 0, closing = 0;  // tops
  double height = 0;

  // The first scroll: the divider in the middle, within the map.
  double firstOffset() const;
};

// `sections` is the height of a side's background section. Rows are sorted by post, then by id.
MapLayout layoutMap(const std::array<std::vector<Member>, 2>& sides, double sections);

}  // namespace refute
