/*
 * Reads reward tiers and rank rows out of untyped `Value` data by fixed keys and positions.
 */
#include "scene/active/war/rewardModel.hpp"

namespace war {

StageTier StageTier::from(const Value& row) {
  StageTier tier{.min = row["min"].asInt(), .max = row["max"].asInt()};
  // A section without an entry keeps its default, and of two entries for the same section the
  // later one wins.
  for (const Value& entry : row["reward2"]) {
    (entry["position"].integer() == 1 ? tier.sectionA : tier.sectionB) = Award::listFrom(entry["reward"]);
  }
  return tier;
}

std::vector<StageTier> stageTiersOf(const Value& warAllianceAward, Stage stage) {
  return warAllianceAward[static_cast<int>(stage)]["reward1"].rows<StageTier>();
}

AllianceRankRow AllianceRankRow::from(const Value& row) {
  return {row[1].integer(), row[2].text(), row[3].integer(), row[4].integer(), row[5].integer()};
}

}  // namespace war
