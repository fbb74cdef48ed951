#pragma once

#include "platform/scroll/scrollView.hpp"
#include "scene/active/navigateTrade/model/navigateTradeViewModel.hpp"

// The items of the details dialog's award lists.
namespace navigateTrade {

// The alliance award pair that begins at row `first` (from 0); gives its height.
double addAlliancePair(ScrollView list, const AwardTiers& rows, size_t first, double top,
                       const std::optional<std::string>& claimer);

// What a personal tier's claim button does: it hides `button` and stamps the got mark into `stamp`.
using TierClaim = Fn<void(int index, Node button, Node stamp)>;

// Personal tier `index` (from 1); gives its height.
double addPersonalTier(ScrollView list, const NavigateTradeViewModel& model, int index, double top,
                       const TierClaim& claim);

// Whether a tier can be claimed now, and its progress colour.
bool hasReached(const NavigateTradeViewModel& model, const AwardTier& tier);
bool isClaimed(const NavigateTradeViewModel& model, const AwardTier& tier);

}  // namespace navigateTrade
