#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/award.hpp"

class Value;

// The tiers of the two stages' rank rewards, apart from drawing them.
namespace war {

enum class Stage : int { promotion = 1, final = 2 };

// "冠军", "亚军", "{max}强" for the final; "第一名" or "第4~10名" for the promotion.
std::string tierLabel(Stage stage, int min, int max);
// The badge of the tier at `position` (from 1): its own for the first three places, else the fourth.
int tierBadge(int position, int max);

// A section of a tier card: which of its two award lists, under which heading picture (1 to 4).
struct TierSection {
  int list = 1;  // 1: section A, 2: section B
  int heading = 1;
};
std::vector<TierSection> tierSections(Stage stage, bool isMvpVoteOn, bool isSplit = true);

// A tier of `warAllianceAward`[stage].`reward1`: of its `reward2` the entry of `position` 1 is section A and
// the other section B. A tier without `reward2` has one list, its `rewardFormat`.
struct StageTier {
  int min = 0, max = 0;
  Awards sectionA, sectionB;
  bool isSplit = true;  // false: one list, shown as the tier's only section

  static StageTier from(const Value& row);
};
std::vector<StageTier> stageTiersOf(const Value& warAllianceAward, Stage stage);

}  // namespace war
