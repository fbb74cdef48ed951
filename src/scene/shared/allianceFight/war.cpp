/*
 * Holds the fixed texts, pictures and limits of each war variant and resolves the values that a
 * war may leave open.
 */
#include "scene/shared/allianceFight/war.hpp"

#include <array>

namespace allianceFight {
namespace {

// Rows follow the values of `Variant`, so value 1 is row 0; a value outside 1 to 3 gets the first
// row.
const std::array<Labels, 3> variants{{
    {"盟战", "盟战分数：", 5, "assets/image/scene/alliance/title/title15.png", 0, "raid"},
    {"战斗", "联盟胜场数：", 5, "assets/image/scene/war/title/title13.png", 0, "raid"},
    {"战斗", "联盟地区数：", 0, "assets/newImage/scene/allianceWar/title/cn_8.png", 44, "rootDemon"},
}};

}  // namespace

const Labels& tStr(Variant variant) {
  const int index = static_cast<int>(variant);
  return variants[index >= 1 && index <= 3 ? static_cast<size_t>(index - 1) : 0];
}

Node War::parent() const { return gPar ? gPar : stage(); }

int War::streakLimit() const {
  const int limit = labels().streakLimit;
  // Without a model, a limit of 0 stays 0.
  return limit != 0 || !model ? limit : model->battle().comboBase;
}

}  // namespace allianceFight
