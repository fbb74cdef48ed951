#pragma once

#include <optional>
#include <vector>

#include "platform/display/geometry.hpp"

#include "scene/active/costume/looks.hpp"

namespace costume {

// The strip's roll after a draw: two full rounds, then on to the drawn fashion; the last round slows down.
struct RollStep {
  double time = 0, delay = 0;  // ms
};
// The steps from the centre (counted from 1) to `drawn`; a fashion not on the strip stops where two rounds
// end.
int rollSteps(const std::vector<FashionRow>& strip, size_t centre, int drawn);
std::vector<RollStep> rollTimings(int steps, int rows);

// The heads' places in the grid's content: limited ones in their own section above the normal ones.
struct GridPlaces {
  std::vector<Point> limited, normal;
  double backingHeight = 0;            // of the limited section; 0 without one
  std::optional<double> normalHeader;  // y, when both sections show
};
// The grid's measures, as its layout names them.
struct GridPitch {
  Point first, step;  // the first head's place; a column and a row on
  int perRow = 0;
  double limitedHeader = 0, afterLimited = 0, normalHeader = 0;
  double limitedCentre = 0, limitedGap = 0;  // the first limited row is centred anew
  double windowHeight = 0, lastRowAbove = 0;
};
// `buttonWidth` centres the first limited row anew.
GridPlaces placeHeads(const GridPitch& pitch, int limited, int normal, double buttonWidth);
// The content offset that brings the row at `y` into sight.
double scrollTarget(const GridPitch& pitch, double y, double top, double bottom);

// Whole days of a look's validity.
inline int64_t validDays(int64_t expiredSeconds) { return expiredSeconds / 86400; }

}  // namespace costume
