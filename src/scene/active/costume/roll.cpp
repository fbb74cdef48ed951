/*
 * Computes how far and how fast the strip rolls, where the heads stand in their grid and how far
 * the grid scrolls. The count from rollSteps fits rollTimings as its `steps`. placeHeads carries
 * one `y` through the limited section into the normal one, so a measure added early shifts what
 * follows.
 */
#include "scene/active/costume/roll.hpp"

#include <cmath>

namespace costume {
namespace {

// `perRow` to a row from `y`.
std::vector<Point> rowsFrom(const GridPitch& pitch, double y, int count) {
  const double perRow = pitch.perRow;
  std::vector<Point> places;
  for (int at = 0; at < count; ++at)
    places.push_back(
        {pitch.first.x + pitch.step.x * (at % pitch.perRow), y + pitch.step.y * std::floor(at / perRow)});
  return places;
}

}  // namespace

int rollSteps(const std::vector<FashionRow>& strip, size_t centre, int drawn) {
  const int rows = static_cast<int>(strip.size() / 3);
  int ahead = 0;
  // At most one round is searched. With 5 rows, a fashion two places past the centre takes 10 + 2
  // = 12 steps.
  for (size_t at = centre - 1; at < strip.size() && ahead < rows; ++at, ++ahead)
    if (strip[at].id == drawn) return 2 * rows + ahead;
  return 2 * rows;
}

std::vector<RollStep> rollTimings(int steps, int rows) {
  std::vector<RollStep> timings;
  // 12 steps over 5 rows leave 7 fast ones; the other 5 each add 420 / 7 = 60 ms, ending at 380.
  // The test for `fast > 0` keeps the division from zero.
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

GridPlaces placeHeads(const GridPitch& pitch, int limited, int normal, double buttonWidth) {
  GridPlaces places;
  const double perRow = pitch.perRow;
  double y = pitch.first.y;
  if (limited > 0) {
    places.backingHeight = pitch.limitedHeader + std::ceil(limited / perRow) * pitch.step.y;
    y += pitch.limitedHeader;
    places.limited = rowsFrom(pitch, y, limited);
    // Width 100, gap 20 and centre 300 put two buttons at 240 and 360.
    const int first = std::min(limited, pitch.perRow);
    const double gap = pitch.limitedGap, rowWidth = first * buttonWidth + (first - 1) * gap;
    for (int at = 0; at < first; ++at)
      places.limited[static_cast<size_t>(at)].x =
          pitch.limitedCentre - rowWidth / 2 + buttonWidth / 2 + at * (buttonWidth + gap);
    y = places.limited.back().y + pitch.afterLimited;
    if (normal > 0) {
      places.normalHeader = y - pitch.normalHeader;
      y += pitch.normalHeader;
    }
  }
  places.normal = rowsFrom(pitch, y, normal);
  return places;
}

double scrollTarget(const GridPitch& pitch, double y, double top, double bottom) {
  // Tested before `bottom`, so a single row, being both, stays at offset 0.
  if (y == top) return 0;
  if (y == bottom) return pitch.windowHeight - pitch.lastRowAbove - y;
  return pitch.windowHeight / 2 - y;
}

}  // namespace costume
