/*
 * Gives the event's views one shared way to reach their layout and build its pieces.
 */
#pragma once

#include "cUI/prefab.hpp"

namespace findChouheung {

inline PrefabModule fabs() { return gFabsMgr("active.findChouheungView.findChouheungViewFab"); }

inline Prefab createPiece(std::string_view builder, const Value& with = {}) {
  return fabs().create(builder, with);
}

}  // namespace findChouheung
