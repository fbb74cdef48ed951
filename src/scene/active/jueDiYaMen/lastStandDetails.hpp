#pragma once

#include "gamelib/awards/rewardReveal.hpp"
#include "scene/active/jueDiYaMen/sceneHooks.hpp"
#include "scene/shared/details/awardTiers.hpp"

namespace jueDiYaMen {

// A personal tier's card, the rows of five 140 apart, and the room between two cards.
inline constexpr details::TierCardMeasures personalCard{
    .firstRow = 265, .furtherRow = 142, .iconRowStep = 140, .iconDrop = 30};
inline constexpr double personalGap = 20;

// The award of a claim: five a row in a box 320 high and 150 more a further row, a short row centred.
inline constexpr gUI::RevealLook rewardLook{.frame = gUI::RevealLook::Frame::framed,
                                            .across = 125,
                                            .down = 150,
                                            .firstDown = 150,
                                            .centreGap = 50,
                                            .areaFirst = 180,
                                            .areaCap = 780,
                                            .particle = "assets/particle/3.json"};

// The contest's dates, servers and rules, the schedule of eliminations, and the two award tabs with claims.
void createLastStandDetailsView(const Hooks& hooks, const Model& model, Callback onClose = {});

}  // namespace jueDiYaMen
