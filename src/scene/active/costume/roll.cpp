#include "scene/active/costume/roll.hpp"

#include <cmath>

namespace costume {
namespace {

constexpr double left = 98, firstRow = 70, column = 180, row = 160, perRow = 4;
constexpr double limitedHeader = 50, afterLimited = 180, normalHeader = 40;
constexpr double centredOn = 370, centredGap = 25;
constexpr double windowHeight = 440, lastRowAbove = 90;

// Four to a row from `start`.
std::vector<Point> rowsFrom(Point start, int count) {
  std::vector<Point> places;
  for (int at = 0; at < count; ++at)
    places.push_back({left + column * (at % 4), start.y + row * std::floor(at / perRow)});
  return places;
}

}  // namespace

int rollSteps(const std::vector<FashionRow>& strip, size_t centre, int drawn) {
  const int rows = static_cast<int>(strip.size() / 3);
  int ahead = 0;
  for (size_t at = centre - 1; at < strip.size() && ahead < rows; ++at, ++ahead)
    if (strip[at].id == drawn) return 2 * rows + ahead;
  return 2 * rows;
}

std::vector<RollStep> rollTimings(int steps, int rows) {
  std::vector<RollStep> timings;
  const int fast = steps - rows;
  RollStep step{80, 1};
  for (int at = 1; at <= steps; ++at) {
    if (at > fast && fast > 0) {
      step.time += 420.0 / fast;
      step.delay += 499.0 / fast;
    }
    timings.push_back(step);
  }
  return timings;
}

GridPlaces placeHeads(int limited, int normal, double buttonWidth) {
  GridPlaces places;
  double y = firstRow;
  if (limited > 0) {
    places.backingHeight = limitedHeader + std::ceil(limited / perRow) * row;
    y += limitedHeader;
    places.limited = rowsFrom({left, y}, limited);
    const int first = std::min(limited, 4);
    const double rowWidth = first * buttonWidth + (first - 1) * centredGap;
    for (int at = 0; at < first; ++at)
      places.limited[static_cast<size_t>(at)].x =
          centredOn - rowWidth / 2 + buttonWidth / 2 + at * (buttonWidth + centredGap);
    y = places.limited.back().y + afterLimited;
    if (normal > 0) {
      places.normalHeader = y - normalHeader;
      y += normalHeader;
    }
  }
  places.normal = rowsFrom({left, y}, normal);
  return places;
}

double scrollTarget(double y, double top, double bottom) {
  if (y == top) return 0;
  if (y == bottom) return windowHeight - lastRowAbove - y;
  return windowHeight / 2 - y;
}

}  // namespace costume
