#pragma once

#include "cUI/prefab.hpp"

namespace allianceWar {

inline PrefabModule mapFabs() { return gFabsMgr("active.allianceWar.allianceWarMapFabs"); }

inline Prefab createMapPiece(std::string_view builder, const Value& with = {}) {
  return mapFabs().create(builder, with);
}

// warArt("title/cn_1.png")
inline std::string warArt(std::string_view path) {
  return concat("assets/newImage/scene/allianceWar/", path);
}

}  // namespace allianceWar
