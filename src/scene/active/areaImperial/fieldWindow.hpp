#pragma once

#include <algorithm>
#include <cmath>

// Which layers the field's list holds: a window of at most 100 rows around the chosen layer, which grows one
// layer at a time as its bottom comes into view. Nothing here draws.
namespace areaImperial {

constexpr int windowRows = 100, windowHalf = 50;

struct FieldWindow {
  int chosen = 1;  // L, 1 to layers
  int layers = 0;  // N

  // Up to layer 50 the window starts with the surface row.
  bool hasSurface() const { return chosen <= windowHalf; }
  // The layer that row `row` (from 1) holds; 0 for the surface.
  int layerOf(int row) const { return hasSurface() ? row - 1 : chosen - windowHalf + row; }
  int rowOf(int layer) const { return hasSurface() ? layer + 1 : layer - chosen + windowHalf; }
  // The last row that holds a layer of the field.
  int lastRow() const { return std::max(rowOf(layers), hasSurface() ? 1 : 0); }
  // What a rebuild appends.
  int firstRows() const { return std::min(windowRows, lastRow()); }
  // The row that a drawing of row `drawn` appends, or 0: from row 100 on, one beyond the last appended.
  int grownRow(int drawn, int lastAppended) const {
    if (drawn < windowRows || drawn + 1 <= lastAppended || drawn + 1 > lastRow()) return 0;
    return drawn + 1;
  }
  // The row brought to the top after a jump: the one above layer L, so that L stands beneath it.
  int jumpTopRow() const { return hasSurface() ? chosen : windowHalf - 1; }
  // The chosen layer after the list is pulled down at its top.
  int pulledDown() const { return hasSurface() ? 1 : chosen - (windowHalf - 1); }
};

// A picker's value in 1 to `layers`, from the slider's share.
inline int pickedLayer(double share, int layers) {
  const int value = int(std::ceil(share * layers));
  return std::clamp(value, 1, std::max(layers, 1));
}

}  // namespace areaImperial
