#pragma once

#include <string>
#include <vector>

#include "scene/shared/missions/missionBook.hpp"

namespace findChouheung {

constexpr int targetLevel = 1, levelCount = 5;

// How a level's random part is shown.
enum class AwardDisplay { none = 0, singles = 2, groups = 3 };

struct BeautyLevel {
  int id = 0;
  std::vector<Awards> pool;  // a reveal pays one group of it at random
  Awards fixed;              // paid by every reveal
  AwardDisplay display = AwardDisplay::none;
  Awards singles;

  static BeautyLevel from(const Value& row);
  bool hasAwards() const { return display != AwardDisplay::none || !fixed.empty(); }
};

struct LevelText {
  std::string label, description;
};
// By level, 1 to 5.
const LevelText& levelText(int level);

struct AwardKind {
  AwardDisplay display = AwardDisplay::none;
  Awards singles;
};
// Appends the pool's skins, then the fixed awards' skins, to `skins`; an empty pool adds none.
AwardKind awardType(const std::vector<Awards>& pool, const Awards& fixed, Awards& skins);

// The target's two looks, light and heavy make-up, numbered as their art is.
enum class TargetLook { none = 0, light = 1, heavy = 2 };

// The target's look that the skin stands for, by the first two skins of the configuration; none for neither.
TargetLook lookChoice(int skinID, const Awards& skinAward);

struct Config {
  int totalNum = 100;
  int64_t roundTime = 3 * 3600;
  int propID = 0;
  int64_t refreshTime = 5;
  int convertID = 0;  // 0: leftover props are not converted
  std::vector<missions::Task> tasks;
  std::vector<BeautyLevel> levels;
  Awards skinAward;

  static Config from(const Value& record);
  const BeautyLevel* level(int id) const;
};

}  // namespace findChouheung
