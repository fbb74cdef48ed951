#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/raiseArmy/sceneLinks.hpp"

namespace raiseArmy {

// What follows the roulette: the flash of the draw and its result; `done` once the player has closed it.
void revealRecruits(const Links& links, const std::vector<GeneralCount>& drawn, Callback done);
Popup showRecruitResult(const Links& links, int generalID, Callback close);
Popup showRecruitResultAll(const Links& links, const std::vector<GeneralCount>& drawn, Callback close);
// The pay of every finished mission claimed at once; the commander keeps that claim hidden for now.
Popup showOneKeyMissionAward(Node parent, int64_t pay);

}  // namespace raiseArmy
