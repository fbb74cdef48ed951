#pragma once

#include "cUI/prefab.hpp"

namespace show {

inline Prefab createCeremonyPiece(std::string_view builder) {
  return gFabsMgr("active.showView.showCeremonyFabs").create(builder);
}

inline Prefab createPlacePiece(std::string_view builder) {
  return gFabsMgr("active.showView.showPlaceViewFabs").create(builder);
}

inline std::string showArt(std::string_view path) { return concat("assets/image/scene2/show/", path); }

}  // namespace show
