/*
 * Reads a stage's reward tiers from the award table and picks what a tier card shows: its label,
 * badge and sections. `StageTier::from` fills the two award lists and `isSplit`; `tierSections`
 * then refers to the lists by number, so it needs the same tier's `isSplit`.
 */
#include "scene/active/war/rules/rewardRules.hpp"

#include <algorithm>

#include "util/numlib.hpp"
#include "util/stringUtil.hpp"
#include "util/value.hpp"

namespace war {

std::string tierLabel(Stage stage, int min, int max) {
  if (stage == Stage::final) {
    if (min == max && max == 1) return "冠军";
    if (min == max && max == 2) return "亚军";
    return stringUtil::format("{1}强", max);
  }
  const std::string places =
      min == max ? numlib::numberToString(min) : stringUtil::format("{1}~{2}", min, max);
  return stringUtil::format("第{1}名", places);
}

int tierBadge(int position, int max) { return max <= 3 ? std::clamp(position, 1, 4) : 4; }

// In the promotion with the vote on only list 2 is shown, so an unsplit tier has to be turned back
// to list 1: {{2, 3}} becomes {{1, 3}}.
std::vector<TierSection> tierSections(Stage stage, bool isMvpVoteOn, bool isSplit) {
  std::vector<TierSection> sections;
  if (stage == Stage::final)
    sections = {{1, isMvpVoteOn ? 4 : 1}, {2, 2}};
  else if (isMvpVoteOn)
    sections = {{2, 3}};
  else
    sections = {{1, 1}, {2, 2}};
  // The one list under the first heading.
  if (!isSplit) sections = {{1, sections.front().heading}};
  return sections;
}

StageTier StageTier::from(const Value& row) {
  StageTier tier{.min = row["min"].asInt(), .max = row["max"].asInt(), .isSplit = row.has("reward2")};
  // Goes to section A because `tierSections` points an unsplit tier's single section at list 1.
  if (!tier.isSplit) tier.sectionA = Award::listFrom(row["rewardFormat"]);
  for (const Value& entry : row["reward2"])
    (entry["position"].integer() == 1 ? tier.sectionA : tier.sectionB) = Award::listFrom(entry["reward"]);
  return tier;
}

std::vector<StageTier> stageTiersOf(const Value& warAllianceAward, Stage stage) {
  return warAllianceAward[static_cast<int>(stage)]["reward1"].rows<StageTier>();
}

}  // namespace war
