#pragma once

#include "scene/shared/contest/contestModel.hpp"
#include "scene/shared/contest/tierPanel.hpp"

// What the award tabs of the details dialog list, in canvas places.
namespace contest {

enum class TierLook;

// The winner's award, then the loser's for every further tier.
Node createRaceTiers(const AwardTiers& tiers);
Node createRankedTiers(const AwardTiers& tiers, TierLook look);
// `champion` is known once the contest is settled.
Node createJoinTiers(const AwardTiers& tiers, const std::optional<std::string>& champion);
struct AllianceTierOptions {
  Fn<Node(const AwardTier& first)> label;  // the tier's title; by default its places
  TierListOptions list{.width = 690, .gap = 20, .bottomPadding = 0};
  double top = 410;  // of the list, on the canvas
};

// Two tiers make one panel. `firstMvp` has claimed the first part of the first.
Node createAllianceTiers(const AwardTiers& tiers, const std::optional<std::string>& firstMvp,
                         const AllianceTierOptions& options = {});

// Each tier behind the awards of the summit's tier in the same position, where that one covers its ranks.
AwardTiers withSummitAwards(AwardTiers tiers, const AwardTiers& summit);

}  // namespace contest
