/*
 * Works out where the war map's tiles, row bands and sections go, without drawing anything.
 * layoutMap lays side 2 downwards from 0 and then side 1 upwards from a start that depends on side
 * 2's last row, so the order is fixed. Both go through laySide, which fills rows of five and pins
 * the first member of post 1 outside them.
 */
#include "scene/active/refute/screens/warLayout.hpp"

#include <algorithm>

namespace refute {
namespace {

constexpr double columns[] = {376, 233, 519, 90, 662};
constexpr Point pinnedTwo{375, 210}, pinnedOne{375, 1110};

// Lays one side out from `y` on; `step` is +143 going down (side 2) or -143 going up (side 1).
double laySide(const std::vector<Member>& rows, double y, double step, double sections, Point pinned,
               SideLayout& side) {
  side.section = y;
  y += sections;
  double row = y;
  side.bands.push_back(row);
  bool hasPinned = false;
  int n = 0;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].post == 1 && !hasPinned) {
      hasPinned = true;
      side.tiles.push_back({i, pinned, true});
      continue;
    }
    ++n;
    if (n > 1 && (n - 1) % 5 == 0) {
      row += step;
      side.bands.push_back(row);
    }
    side.tiles.push_back({i, {columns[(n - 1) % 5], row}, false});
  }
  // With one leader pinned, five others or fewer fill a single row; a second band is added so that
  // a side is at least two rows high. The minimum of 2 in rowsOne matches it.
  if (std::ssize(rows) - 1 <= 5) {
    row += step;
    side.bands.push_back(row);
  }
  return row;
}

}  // namespace

double MapLayout::firstOffset() const {
  const double centre = divider;
  if (centre <= mapView / 2) return 0;
  // Centres the divider: at 1000 the offset is 1000 - 405 = 595, unless the map ends sooner.
  return std::clamp(centre - mapView / 2, 0.0, std::max(0.0, closing + rowStep - mapView));
}

MapLayout layoutMap(const std::array<std::vector<Member>, 2>& sides, double sections) {
  MapLayout map;
  const double lastTwo = laySide(sides[1], 0, rowStep, sections, pinnedTwo, map.sides[1]);
  map.divider = lastTwo + dividerDown;
  const auto rowsOne = std::max<int64_t>(2, (std::ssize(sides[0]) - 1 + 4) / 5);
  // With 12 members, 11 are unpinned and need (11 + 4) / 5 = 3 rows. Side 1 starts that far down
  // and climbs, so its top row ends up 134 + 143 below side 2's last. `sections` is taken off
  // because laySide adds it again.
  const double start = lastTwo + tileGap + rowStep * static_cast<double>(rowsOne) - sections;
  laySide(sides[0], start, -rowStep, sections, pinnedOne, map.sides[0]);
  map.closing = map.sides[0].bands.front() + rowStep;
  map.height = map.closing + sections;
  return map;
}

}  // namespace refute
