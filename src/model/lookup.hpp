/*
 * Finds a key in a map without inserting it, as operator[] would.
 */
#pragma once

// Null when the map lacks the key.
template <class Map>
auto* lookUp(Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

// Returns a copy; without a given fallback, a missing key yields a value-initialised object.
template <class Map>
typename Map::mapped_type lookUpOr(const Map& map, const typename Map::key_type& key,
                                   typename Map::mapped_type fallback = {}) {
  const auto* found = lookUp(map, key);
  return found ? *found : fallback;
}
