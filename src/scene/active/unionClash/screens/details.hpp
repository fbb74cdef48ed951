#pragma once

#include "gamelib/awards/rewardReveal.hpp"
#include "scene/active/unionClash/screens/stage.hpp"
#include "scene/shared/details/awardTiers.hpp"

namespace unionClash {

// The award of a claimed rank: four a row, in an area that scrolls past 700; the player may leave at once.
inline constexpr gUI::RevealLook rankAwardLook{.frame = gUI::RevealLook::Frame::framed,
                                               .columns = 4,
                                               .across = 150,
                                               .down = 150,
                                               .firstDown = 150,
                                               .areaFirst = 180,
                                               .areaCap = 700,
                                               .capDrop = 100,
                                               .armDelay = 50ms,
                                               .particle = "assets/particle/3.json"};

// The war's details: theme, dates, servers and rules over the three award tabs, each with its phase strip.
// `onClose` follows its closing.
void createDetailsView(Stage* stage, const Model& model, Callback onClose);

}  // namespace unionClash
