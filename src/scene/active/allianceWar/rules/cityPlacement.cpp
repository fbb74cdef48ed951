#include "scene/active/allianceWar/rules/cityPlacement.hpp"

#include <algorithm>

#include "util/rng.hpp"

namespace allianceWar {
namespace {

constexpr int middleTile = 13;
// Beyond any map, yet far enough from an int's end that the tiles around it can still be counted.
constexpr int farthest = 1'000'000;

bool isOffMap(int position) { return position < -farthest || position > farthest; }

// Each draw takes one of those left, from 1, and moves it to the end of the output.
void shuffleInto(std::vector<int>& out, std::vector<int> group, uint64_t seed) {
  rng::Generator generator(seed);
  while (!group.empty()) {
    const auto index = generator.between(1, std::ssize(group)) - 1;
    out.push_back(group[index]);
    group.erase(group.begin() + index);
  }
}

// The order for P mod 5 as arithmetic has it: a damaged answer may place an alliance below 0.
const std::vector<int>& orderAt(const OffsetOrders& orders, int position) {
  return orders[static_cast<size_t>((position % 5 + 5) % 5)];
}

// Past the end of the order a city has no place of its own.
int offsetAt(const std::vector<int>& order, int city) {
  return city <= std::ssize(order) ? order[city - 1] : 0;
}

template <class List>
int drawFrom(List& tiles, int64_t seed) {
  rng::Generator generator(static_cast<uint64_t>(seed));
  auto at = tiles.begin();
  std::advance(at, generator.between(1, std::ssize(tiles)) - 1);
  const int tile = *at;
  tiles.erase(at);
  return tile;
}

}  // namespace

OffsetOrders offsetOrders(int64_t iStart) {
  OffsetOrders orders;
  for (int k = 1; k <= 5; ++k) {
    std::vector<int>& order = orders[k - 1];
    order = {13, 5, 7, 19, 21};
    // Unsigned, so that a start at the end of the range wraps as the generator's seed would.
    const uint64_t seed = static_cast<uint64_t>(iStart) + static_cast<uint64_t>(k);
    shuffleInto(order, {6, 9, 10, 12, 14, 16, 17, 20}, seed);
    shuffleInto(order, {1, 2, 3, 4, 11, 8, 15, 22, 23, 24, 25, 18}, seed);
    for (int& offset : order) offset -= middleTile;
  }
  return orders;
}

std::map<int, City> placeCities(const std::vector<CityAlliance>& alliances, const std::set<int>& ownLands,
                                int ownPosition, const CityRules& rules) {
  const OffsetOrders orders = offsetOrders(rules.iStart);
  std::map<int, City> cities;
  std::set<int> pool = ownLands;
  std::vector<City> waiting;
  const int perCity = std::max(rules.regionsPerCity, 1);
  for (const CityAlliance& alliance : alliances) {
    // A damaged answer's alliance has no city.
    if (isOffMap(alliance.position)) continue;
    const std::vector<int>& order = orderAt(orders, alliance.position);
    const int count = std::min(
        {std::max(alliance.regions / perCity, 1), rules.startRegions, static_cast<int>(order.size())});
    for (int j = 1; j <= count; ++j) {
      const int tile = alliance.position - offsetAt(order, j);
      const City city{.picture = j == 1 && alliance.regions == 0
                                     ? 0
                                     : static_cast<int>((alliance.allianceID % 10 + 10) % 10) + 1,
                      .alliancePosition = alliance.position,
                      .regions = alliance.regions,
                      .scale = j == 1 ? 0.55 : 0.8,
                      .number = j,
                      .isOwn = alliance.isOwn};
      if (!alliance.isOwn || j == 1 || ownLands.contains(tile)) {
        cities[tile] = city;
        if (alliance.isOwn || j == 1) pool.erase(tile);
      } else {
        waiting.push_back(city);
      }
    }
  }

  std::vector<int> nearHome;
  for (const int offset : isOffMap(ownPosition) ? std::vector<int>{} : orderAt(orders, ownPosition)) {
    if (pool.erase(ownPosition - offset)) nearHome.push_back(ownPosition - offset);
  }
  for (const int tile : pool) cities.erase(tile);
  for (const City& city : waiting) {
    if (nearHome.empty() && pool.empty()) break;
    const int tile = nearHome.empty() ? drawFrom(pool, rules.iStart) : drawFrom(nearHome, rules.iStart);
    cities[tile] = city;
  }
  return cities;
}

}  // namespace allianceWar
