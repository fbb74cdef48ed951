#pragma once

#include "scene/active/whiteReligion/screens/screens.hpp"

namespace whiteReligion {

// A piece of the fight point's own layouts.
inline Prefab createFightPiece(std::string_view builder) {
  return gFabsMgr("active.whiteReligionView.fightFabs").create(builder);
}

// The fight screen over `layer` for the enemy of `npcInfo`, whose entry the caller has just refreshed.
// `closed` runs once the screen has gone, whether the enemy lives or not.
void openFightScreen(const Screen& screen, Node layer, Callback closed);

}  // namespace whiteReligion
