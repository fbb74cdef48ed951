#pragma once

#include "gamelib/awards/rewardReveal.hpp"
#include "scene/active/jueDiYaMen/screens/stage.hpp"
#include "scene/shared/details/awardTiers.hpp"

namespace jueDiYaMen {

// The award of a claim: five a row in a box 320 high and 150 more a further row, a short row centred; a
// closing tap clicks and the box pops out.
inline constexpr gUI::RevealLook rewardLook{.frame = gUI::RevealLook::Frame::framed,
                                            .across = 125,
                                            .down = 150,
                                            .firstDown = 150,
                                            .centreGap = 50,
                                            .areaFirst = 180,
                                            .areaCap = 780,
                                            .particle = "assets/particle/3.json",
                                            .isDismissedLikeADialog = true};

// The contest's dates, servers and rules, the schedule of eliminations, and the two award tabs with claims.
void createLastStandDetailsView(const StagePtr& stage, const Model& model, Callback onClose = {});

}  // namespace jueDiYaMen
