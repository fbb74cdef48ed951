#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

// Which tiles of the territory map carry cities. Every build of the same event places them alike.
namespace allianceWar {

// For an alliance at map position P, order (P mod 5) + 1 gives its cities' offsets: city j stands on P −
// O[j].
using OffsetOrders = std::array<std::vector<int>, 5>;
OffsetOrders offsetOrders(int64_t iStart);

struct CityAlliance {
  int position = 0;  // its main city's tile
  int64_t allianceID = 0;
  int regions = 0;
  bool isOwn = false;
};

struct City {
  int picture = 0;  // 1 to 10; 0 burns
  int alliancePosition = 0;
  int regions = 0;
  double scale = 0.8;
  int number = 1;  // 1 is the main city
  bool isOwn = false;

  bool isBurning() const { return picture == 0; }
  bool isMain() const { return number == 1; }
  bool operator==(const City&) const = default;
};

struct CityRules {
  int startRegions = 5, regionsPerCity = 25;
  int64_t iStart = 0;
};

// One city for every `regionsPerCity` regions, at least one and at most `startRegions`. The own alliance's
// further cities stand on own tiles only, moving to a free one when their place is not the alliance's.
std::map<int, City> placeCities(const std::vector<CityAlliance>& alliances, const std::set<int>& ownLands,
                                int ownPosition, const CityRules& rules);

}  // namespace allianceWar
