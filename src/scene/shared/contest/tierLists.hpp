#pragma once

#include "scene/shared/contest/contestModel.hpp"

// What the award tabs of the details dialog list, in canvas places.
namespace multiUI {

enum class TierLook;

// The winner's award, then the loser's for every further tier.
Node createRaceTiers(const AwardTiers& tiers);
Node createRankedTiers(const AwardTiers& tiers, TierLook look);
// `champion` is known once the contest is settled.
Node createJoinTiers(const AwardTiers& tiers, const std::optional<std::string>& champion);
// Two tiers make one panel. `firstMvp` has claimed the first part of the first.
Node createAllianceTiers(const AwardTiers& tiers, const std::optional<std::string>& firstMvp);

// Each tier behind the awards of the summit's tier in the same position, where that one covers its ranks.
AwardTiers withSummitAwards(AwardTiers tiers, const AwardTiers& summit);

}  // namespace multiUI
