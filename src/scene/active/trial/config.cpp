/*
 * Parses the activity's configuration record and picks the evaluation label that a reputation
 * earns.
 */
#include "scene/active/trial/config.hpp"

#include <algorithm>

#include "util/tablelib.hpp"

namespace trial {

RankTier RankTier::from(const Value& row) {
  return {row[1].asInt(), row[2].asInt(), Award::listFrom(row[3])};
}

GradeTier GradeTier::from(const Value& row) { return {row[1].integer(), Award::listFrom(row[3])}; }

Config Config::from(const Value& record) {
  const Value& charges = record["config"];
  // Missing charge values fall back to 10800 seconds and a cap of 5, and a configured time of 0
  // becomes 1.
  Config config{.verNo = record["verNo"],
                .reward = record["reward"].rows<RankTier>(),
                .personReward = record["personReward"].rows<GradeTier>(),
                .secondsPerCharge = std::max<int64_t>(charges[1].integer(10800), 1),
                .chargeCap = charges[2].integer(5),
                .tasks = record["taskLevelConfig"].rows<missions::Task>(),
                .comment = record["comment"].rows<Band>(),
                .npc = record["npc"].rows<Speaker>()};
  // Only these tiers are sorted. Bands and rank tiers keep the record's order, on which
  // evaluationOf and lastRewardedPlace depend.
  tablelib::bubbleSort(config.personReward,
                       [](const GradeTier& a, const GradeTier& b) { return a.grade < b.grade; });
  return config;
}

std::string evaluationOf(const std::vector<Band>& bands, int64_t reputation) {
  // Searching from the back finds the highest band reached. With thresholds 0, 100 and 500, a
  // reputation of 250 earns the band at 100, and -5 falls through to the first.
  const auto reached = std::find_if(bands.rbegin(), bands.rend(),
                                    [reputation](const Band& band) { return band.threshold <= reputation; });
  if (reached != bands.rend()) return reached->label;
  // With no bands configured there is no label to give.
  return bands.empty() ? "" : bands.front().label;
}

}  // namespace trial
