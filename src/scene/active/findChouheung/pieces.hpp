#pragma once

#include "cUI/prefab.hpp"
#include "util/text.hpp"

namespace findChouheung {

inline PrefabModule fabs() { return gFabsMgr("active.findChouheungView.findChouheungViewFab"); }

inline Prefab createPiece(std::string_view builder, const Value& with = {}) {
  return fabs().create(builder, with);
}

// art("role/role", 3, ".png")
template <class... Pieces>
std::string art(const Pieces&... pieces) {
  return concat("assets/image/scene2/chouheung/", pieces...);
}

}  // namespace findChouheung
