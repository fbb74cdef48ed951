/*
 * Reads award tiers from rows with named fields or from positional cells; only the named form
 * carries a positionId.
 */
#include "model/awardTier.hpp"

AwardTier AwardTier::from(const Value& row) {
  return {row["min"].asInt(), row["max"].asInt(), Award::listFrom(row["rewardFormat"]),
          row["positionId"].asInt()};
}

AwardTier AwardTier::fromCells(const Value& row) {
  return {row[1].asInt(), row[2].asInt(), Award::listFrom(row[3])};
}

AwardTiers tiersFromCells(const Value& rows) {
  AwardTiers tiers;
  for (const Value& row : rows) tiers.push_back(AwardTier::fromCells(row));
  return tiers;
}
