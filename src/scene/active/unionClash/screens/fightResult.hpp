#pragma once

#include "scene/shared/yamen/duel/fightEnd.hpp"

// The war's own box after a duel, in place of the shared one: it names the city that was hit and what it
// lost.
namespace unionClash {

// A `yamen::FightEndView`, for a court of the coalition war. `onClose` runs once the box is tapped
// away, after the streak award when the duel completed a streak.
Node showFightResult(const yamen::Court& court, Callback onClose, const yamen::FightEndParams& options = {});

}  // namespace unionClash
