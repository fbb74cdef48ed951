#pragma once

#include "model/award.hpp"
#include "platform/scroll/scrollView.hpp"

namespace details {

// What the places from `first` to `last` earn.
struct AwardTier {
  int first = 0, last = 0;
  Awards awards;

  static AwardTier from(const Value& row) {
    return {row[1].asInt(), row[2].asInt(), Award::listFrom(row[3])};
  }
};

// "第4~10名" in pictures, centred on its origin; a medal when the last place is one of the first three.
Node createRankTitle(int first, int last);

// One card under another, a card a tick.
void listAwardTiers(ScrollView list, const std::vector<AwardTier>& tiers);

}  // namespace details
