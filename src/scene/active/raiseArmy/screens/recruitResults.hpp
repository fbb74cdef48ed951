#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/raiseArmy/screens/pieces.hpp"

namespace raiseArmy {

// What follows the roulette: the flash of the draw and its result; `done` once the player has closed it.
void revealRecruits(Node view, const RaiseArmyViewModel& model, const std::vector<GeneralCount>& drawn,
                    Callback done);
Popup showRecruitResult(Node view, const RaiseArmyViewModel& model, int generalID, Callback close);
Popup showRecruitResultAll(Node view, const RaiseArmyViewModel& model, const std::vector<GeneralCount>& drawn,
                           Callback close);
// The pay of a claimed mission on a plate as wide as its text; the caller floats it up.
Prefab createMissionPayLabel(int64_t pay);
// The pay of every finished mission claimed at once; the commander keeps that claim hidden for now.
Popup showOneKeyMissionAward(Node parent, int64_t pay);

}  // namespace raiseArmy
