#pragma once

#include <optional>
#include <set>

#include "scene/active/navigateTrade/model/routes.hpp"

namespace navigateTrade {

// Where a ship is drawn: on the route line of a city, at a dash, facing from one dash to another.
struct ShipPlace {
  int lineCity = 0;
  int dash = 1;
  int faceFrom = 1, faceTo = 2;
  bool isHidden = false;
};

// The slots where other ships would stand in the own ship's way: its line and the one ahead while it
// sails, its city while it is docked.
std::set<int> hiddenSlots(const MapShipRow& own, const std::optional<RouteProgress>& progress);

ShipPlace placeOther(int slot, const std::set<int>& hidden);
// `progress` is that of a ship under sail with a departure time.
ShipPlace placeOwn(const MapShipRow& own, const std::optional<RouteProgress>& progress);

}  // namespace navigateTrade
