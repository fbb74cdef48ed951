#pragma once

#include "model/awardTier.hpp"
#include "scene/active/whiteReligion/model/config.hpp"
#include "scene/shared/boss/rankPanels.hpp"

// The cards of the rank pages, on the imperial card art.
namespace whiteReligion {

// A tier's card grows by a line of five rewards.
double rankCardHeight(size_t rewards);
// An enemy's card grows by the lines of both its sections; an empty kill section takes no line.
double killCardHeight(size_t killRewards, size_t randomRewards);

// The tier's label follows its first place alone.
boss::TierCardOptions rankCard(const AwardTier& tier);
// What the kill pays, the score and the points alike, then what it may drop.
boss::TierCardOptions killCard(const NpcConfig& npc, bool isArea);

}  // namespace whiteReligion
