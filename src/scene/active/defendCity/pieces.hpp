#pragma once

#include "cUI/prefab.hpp"

namespace defendCity {

inline Prefab createPiece(std::string_view builder, const Value& with = {}) {
  return gFabsMgr("active.defendCityView.defendCityViewFabs").create(builder, with);
}

// art("tower/", 3, ".png")
template <class... Pieces>
std::string art(const Pieces&... pieces) {
  return concat("assets/newImage/scene/defendCity/", pieces...);
}

}  // namespace defendCity
