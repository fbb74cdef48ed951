#pragma once

#include <map>
#include <vector>

#include "scene/active/navigateTrade/rules/routeDashes.hpp"

namespace navigateTrade {

// The route line of a city: from it to the next city of the ring.
struct RouteLine {
  int cityID = 0, toCityID = 0;
  RouteShape shape;
};

// Ring order, from the client table.
std::vector<RouteLine> routeLines();
// Dashes by city id, as the route progress counts them.
std::map<int, int> dashCounts();

}  // namespace navigateTrade
