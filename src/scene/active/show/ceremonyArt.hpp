/*
 * Creates the ceremony's prefab pieces by builder name and puts the show image folder before a
 * relative path.
 */
#pragma once

#include "cUI/prefab.hpp"

namespace show {

inline Prefab createCeremonyPiece(std::string_view builder) {
  return gFabsMgr("active.showView.showCeremonyFabs").create(builder);
}

inline std::string ceremonyArt(std::string_view path) { return concat("assets/image/scene2/show/", path); }

}  // namespace show
