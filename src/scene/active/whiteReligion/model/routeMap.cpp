/*
 * Holds the arithmetic of the route map and the cache of its plates. A cached map is stored as a
 * list of md5 and plates, so MapCache::from and toValue have to keep the same order. Levels number
 * the tiers across plates from the start of the route; computeLevel gives them, and buildPlate
 * compares them with the player's level.
 */
#include "scene/active/whiteReligion/model/routeMap.hpp"

#include <algorithm>

#include "data/storageData.hpp"
#include "data/storedSlot.hpp"

namespace whiteReligion {
namespace {

const storageData::Slot<MapCache, std::string> mapCache{storageData::tUserPerData, {storageData::given}};

}  // namespace

MapCache cachedMap(const std::string& key) { return mapCache.get(key); }

void storeMap(const std::string& key, const MapCache& cache) { mapCache.set(key, cache); }

MapCache MapCache::from(const Value& stored) { return {stored[1].text(), stored[2].rows<MapPlate>()}; }

Value MapCache::toValue() const {
  Value plates = Value::list();
  for (const MapPlate& plate : map) plates.push(plate.toValue());
  return Value::list({md5, plates});
}

// Plate 3, tier 2 gives (3 - 2) * 3 + 2 + 4 = 9.
int computeLevel(int plate, int tier) { return plate == 1 ? tier : (plate - 2) * 3 + tier + 4; }

int showLevel(int plate, int plateCount) {
  const int shown = plate == 1 ? 2 : plate > 1 ? plate + 1 : 0;
  return std::min(shown, plateCount);
}

double backgroundOffset(int level, int maxLevel, int plateCount) {
  constexpr double plateHeight = 1200, tierHeight = 200;
  if (level >= maxLevel - 3) return 0;
  if (level == 1) return (plateCount - 2) / 2.0 * plateHeight + tierHeight;
  const int ahead = maxLevel - level - 2;
  // Six tiers of 200 make one plate height, so the offset grows evenly by 200 a level: ahead 5
  // gives 960 and ahead 6 gives 1160.
  return 560 + plateHeight * (ahead / 6) + tierHeight * (ahead % 6 - 3);
}

std::map<int, RouteShare> lineData(const std::vector<RouteRow>& rows, int maxLevel) {
  std::map<int, RouteShare> shares;
  for (const RouteRow& row : rows) {
    // A share of the road: a damaged count must not run the dots or the percentage out of range.
    const double progress = maxLevel > 0 ? std::clamp(double(row.progress) / maxLevel, 0.0, 1.0) : 0;
    shares[row.route] = {row.route, progress, row.members};
  }
  return shares;
}

}  // namespace whiteReligion
