#pragma once

#include <vector>

#include "scene/active/navigateTrade/rules/rows.hpp"
#include "util/fn.hpp"

namespace navigateTrade {

// Along the ring order, or against it.
enum class Heading { along = 1, against = 2 };

struct Voyage {
  int preCity = 0, nextCity = 0;
  int64_t arriveTime = 0, now = 0;
  int64_t fullSeconds = 0;     // of the own ship's level
  Fn<int(int cityID)> dashes;  // on the route line of that city
};

struct RouteProgress {
  int dash = 1;  // counted from the line's own city
  int lineCity = 0;
  Heading heading = Heading::along;
  int headingDash = 1;
  int cityAhead = 0, cityBehind = 0;
  std::vector<int> route;  // the lines walked, in order
};

// Where a sailing ship stands on its route.
RouteProgress getPercentage(const Voyage& voyage);

// The slot (a city id) of each ship, drawn with a seed that only the first ship gives.
std::vector<int> drawShipSlots(const std::vector<MapShipRow>& others);

struct ShipAngle {
  double degrees = 0;
  int quadrant = 1;  // 1 up-left, 2 up-right, 3 down-right, 4 down-left
};

struct Point {
  double x = 0, y = 0;
};

ShipAngle getShipAngle(Point from, Point to);

struct SheetFrame {
  int x = 0, y = 0, width = 0, height = 0;
};

// The ship sheet: one frame for each quadrant, sequences "1" to "4".
constexpr int boatSheetWidth = 432, boatSheetHeight = 125;
constexpr SheetFrame boatSheetFrames[] = {
    {325, 2, 105, 106}, {224, 2, 99, 109}, {116, 2, 106, 111}, {2, 2, 112, 121}};

}  // namespace navigateTrade
