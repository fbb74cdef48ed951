/*
 * Works out where ships stand on the ring of cities and which way they face. getPercentage turns
 * the time left into a share of the voyage, picks the shorter way round and finds the line and
 * dash for that share. A line belongs to the city it leaves in ring order, so both directions name
 * the same lines, and dashes are counted from that city.
 */
#include "scene/active/navigateTrade/model/routes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "scene/active/navigateTrade/model/tradeConfig.hpp"
#include "util/mathlib.hpp"

namespace navigateTrade {
namespace {

std::vector<int> citiesAt(const std::vector<int>& places) {
  std::vector<int> cities;
  for (const int place : places) cities.push_back(tCityOrder()[place - 1]);
  return cities;
}

std::vector<int> forwardPlaces(int a, int b) {
  std::vector<int> places;
  // The start is included and the end isn't: 2 to 5 gives 2, 3, 4. From 5 back to 2,
  // backwardPlaces gives the same lines as 4, 3, 2.
  for (int place = a; place != b; place = place % cityCount + 1) places.push_back(place);
  return places;
}

std::vector<int> backwardPlaces(int a, int b) {
  std::vector<int> places;
  // b must lie in 1 to cityCount, or the walk never ends; getPercentage returns early for a city
  // off the ring.
  for (int place = a - 1;; --place) {
    if (place == 0) place = cityCount;
    places.push_back(place);
    if (place == b) break;
  }
  return places;
}

uint64_t mix(uint64_t seed) {
  seed += 0x9e3779b97f4a7c15ULL;
  seed = (seed ^ (seed >> 30)) * 0xbf58476d1ce4e5b9ULL;
  seed = (seed ^ (seed >> 27)) * 0x94d049bb133111ebULL;
  return seed ^ (seed >> 31);
}

}  // namespace

RouteProgress getPercentage(const Voyage& voyage) {
  const double full = static_cast<double>(voyage.fullSeconds);
  const double left = static_cast<double>(mathlib::subtracted(voyage.arriveTime, voyage.now));
  // An arrival further off than the whole voyage (a damaged time) is a voyage not yet begun.
  const double p = full > 0 ? std::clamp((full - left) / full * 100, 0.0, 100.0) : 100.0;
  const int a = ringPlace(voyage.preCity), b = ringPlace(voyage.nextCity);
  if (a == 0 || b == 0 || a == b) return {.lineCity = voyage.preCity};
  const std::vector<int> forward = forwardPlaces(a, b), backward = backwardPlaces(a, b);
  // On equal lengths the ring order wins.
  const bool isAgainst = forward.size() > backward.size();
  RouteProgress shown{.heading = isAgainst ? Heading::against : Heading::along,
                      .route = citiesAt(isAgainst ? backward : forward)};

  std::vector<int> counted;  // c1, c2, ...
  for (const int city : shown.route)
    counted.push_back((counted.empty() ? 0 : counted.back()) + voyage.dashes(city));
  const int total = counted.back();
  // At least 1, also when no line has dashes. With lines of 4, 6 and 5 dashes, counted is 4, 10,
  // 15; at 50 percent 7.5 floors to n = 7, which lies on the second line.
  const int n = std::max(total > 0 ? static_cast<int>(std::floor(p / (100.0 / total))) : 0, 1);
  const int last = static_cast<int>(counted.size()) - 1;
  int below = -1;  // the last line whose count is under n
  for (int line = last; line >= 0; --line) {
    if (counted[line] < n) {
      below = line;
      break;
    }
  }
  const int on = below < 0 ? 0 : std::min(below + 1, last);
  // With those counts the dash is 7 - 4 = 3 along the ring and 10 - 7 = 3 against it, where the
  // number falls as the ship moves on.
  if (!isAgainst) {
    shown.dash = below < 0 ? n : n - counted[below];
  } else {
    shown.dash = below < 0 ? counted[0] - n : counted[on] - n;
  }
  shown.dash = std::max(shown.dash, 1);
  shown.lineCity = shown.route[on];
  shown.headingDash = isAgainst ? std::max(shown.dash - 1, 1) : 1;
  shown.cityAhead = isAgainst ? ringPrevious(shown.lineCity) : ringNext(shown.lineCity);
  shown.cityBehind = isAgainst ? ringNext(shown.lineCity) : ringPrevious(shown.lineCity);
  return shown;
}

std::vector<int> drawShipSlots(const std::vector<MapShipRow>& others) {
  std::vector<int> free;
  for (int city = 1; city <= cityCount; ++city) free.push_back(city);
  std::vector<int> slots;
  if (others.empty()) return slots;
  // Summed unsigned: any ids an answer holds make a seed, and the usual ones the same seed as ever.
  const PlayerKey& first = others.front().owner;
  const uint64_t seed = static_cast<uint64_t>(first.areaType) + static_cast<uint64_t>(first.userID);
  for (size_t ship = 0; ship < others.size(); ++ship) {
    if (free.empty()) {
      slots.push_back(1);
      continue;
    }
    // The hash is the same for each ship; the draw varies because free gets shorter. Slots stay
    // distinct until the cities run out, and later ships get slot 1.
    const size_t drawn = mix(seed) % free.size();
    slots.push_back(free[drawn]);
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(drawn));
  }
  return slots;
}

ShipAngle getShipAngle(Point from, Point to) {
  // The y difference is reversed because y grows downwards: (0, 0) to (10, -10) is 45 degrees,
  // quadrant 2.
  const double degrees = std::atan2(from.y - to.y, to.x - from.x) * 180 / std::numbers::pi;
  const int quadrant = degrees >= 90 ? 1 : degrees >= 0 ? 2 : degrees >= -90 ? 3 : 4;
  return {degrees, quadrant};
}

}  // namespace navigateTrade
