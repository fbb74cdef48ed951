#pragma once

#include <vector>

#include "model/award.hpp"

// What the places from `min` to `max` (both included) earn.
struct AwardTier {
  int min = 0, max = 0;
  Awards rewardFormat;
  int positionId = 0;  // only in alliance tiers

  // {min, max, rewardFormat, positionId}, as the award tables name them.
  static AwardTier from(const Value& row);
  // [first, last, awards], as an activity's own record lists them.
  static AwardTier fromCells(const Value& row);
};

using AwardTiers = std::vector<AwardTier>;

AwardTiers tiersFromCells(const Value& rows);
