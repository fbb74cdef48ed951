#pragma once

#include <map>
#include <vector>

#include "scene/active/whiteReligion/model/rows.hpp"

// Where the player stands on the route and what the route map draws.
namespace whiteReligion {

// A plate of the map: its id in the plate table and the link that leads on to the next plate (0: none).
struct MapPlate {
  int plateID = 0, linkID = 0;

  static MapPlate from(const Value& row) { return {row[1].asInt(), row[2].asInt()}; }
  Value toValue() const { return Value::list({plateID, linkID}); }
};

// The route's map as the server keeps it, and the version it goes by.
struct MapCache {
  std::string md5;
  std::vector<MapPlate> map;

  static MapCache from(const Value& stored);
  Value toValue() const;
};
// Kept in the player's part of the per-server store under that key, across visits and starts.
MapCache cachedMap(const std::string& key);
void storeMap(const std::string& key, const MapCache& cache);

// Plate 1 holds levels 1 to 4, every later plate three more.
int computeLevel(int plate, int tier);
// The plates that the route map draws, from this index down to 1.
int showLevel(int plate, int plateCount);
// How far the route map's background moves up.
double backgroundOffset(int level, int maxLevel, int plateCount);

struct RouteShare {
  int route = 0;
  double progress = 0;  // of the whole route, not rounded
  int64_t members = 0;
};
std::map<int, RouteShare> lineData(const std::vector<RouteRow>& rows, int maxLevel);

}  // namespace whiteReligion
