/*
 * Gives the map's screens one shared way to their layout module and its pieces.
 */
#pragma once

#include "cUI/prefab.hpp"

namespace allianceWar {

inline PrefabModule mapFabs() { return gFabsMgr("active.allianceWar.allianceWarMapFabs"); }

inline Prefab createMapPiece(std::string_view builder, const Value& with = {}) {
  return mapFabs().create(builder, with);
}

}  // namespace allianceWar
