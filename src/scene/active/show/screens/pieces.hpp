#pragma once

#include "cUI/prefab.hpp"
#include "util/numlib.hpp"

namespace show {

inline PrefabModule ceremonyFabs() { return gFabsMgr("active.showView.showCeremonyFabs"); }

inline Prefab createCeremonyPiece(std::string_view builder, const Value& with = {}) {
  return ceremonyFabs().create(builder, with);
}

inline PrefabModule placeFabs() { return gFabsMgr("active.showView.showPlaceViewFabs"); }

inline Prefab createPlacePiece(std::string_view builder, const Value& with = {}) {
  return placeFabs().create(builder, with);
}

// A count as the screens show it, in ten thousands past a size.
inline std::string shortNumber(int64_t number) { return numlib::YW(static_cast<double>(number), 2); }

inline std::string showArt(std::string_view path) { return concat("assets/image/scene2/show/", path); }

}  // namespace show
