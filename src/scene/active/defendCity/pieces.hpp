/*
 * Builds the patrol's prefabs by builder name from one shared module and forms its image paths
 * under one asset folder.
 */
#pragma once

#include "cUI/prefab.hpp"

namespace defendCity {

inline PrefabModule fabs() { return gFabsMgr("active.defendCityView.defendCityViewFabs"); }
inline Prefab createPiece(std::string_view builder, const Value& with = {}) {
  return fabs().create(builder, with);
}

// art("tower/", 3, ".png")
template <class... Pieces>
std::string art(const Pieces&... pieces) {
  return concat("assets/newImage/scene/defendCity/", pieces...);
}

}  // namespace defendCity
