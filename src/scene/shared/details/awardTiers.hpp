#pragma once

#include "model/awardTier.hpp"
#include "platform/scroll/scrollView.hpp"

namespace details {

// "第4~10名" in pictures, centred on its origin; a medal when the last place is one of the first three.
Node createRankTitle(int first, int last);

// One card under another, a card a tick.
void listAwardTiers(ScrollView list, const AwardTiers& tiers);

}  // namespace details
