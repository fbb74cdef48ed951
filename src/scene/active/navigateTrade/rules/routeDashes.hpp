#pragma once

#include <vector>

#include "platform/display/geometry.hpp"

namespace navigateTrade {

// A route line as the chart gives it: where it starts, where it bends most, where it ends.
struct RouteShape {
  ::Point first;
  int bendDash = 2;  // the dash that lies on `bend`, counted from 1
  ::Point bend;
  ::Point last;
  int dashCount = 3;
};

struct Dash {
  ::Point at;
  double rotation = 0;  // degrees, along the route; y grows downwards
};

// Dashes in order along one smooth curve through the three points, the first, the bend and the last lying
// on them, evenly spaced on each side of the bend.
std::vector<Dash> layDashes(const RouteShape& shape);

}  // namespace navigateTrade
