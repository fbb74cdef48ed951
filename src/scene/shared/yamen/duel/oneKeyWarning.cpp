/*
 * Picks the lines from three numbers; a chosen level needs no warning once a servant is beaten or
 * a buff bought.
 */
#include "scene/shared/yamen/duel/oneKeyWarning.hpp"

namespace yamen::duel {

std::vector<WarningLine> oneKeyWarning(int beaten, int chosenLevel, int buyLevel) {
  const bool isChosen = chosenLevel != 0;
  if (isChosen && (beaten > 0 || buyLevel > 0)) return {};
  const WarningLine autoLine{isChosen ? "已选择战斗中自动购买加成" : "未选择战斗中自动购买加成", isChosen};
  // Nothing is chosen here, so the line is red.
  if (beaten > 0) return {{"1." + autoLine.text, false}};
  const bool isBought = buyLevel > 0;
  return {{isBought ? "1.已购买首次临时属性加成" : "1.未购买首次临时属性加成", isBought},
          {"2." + autoLine.text, isChosen}};
}

}  // namespace yamen::duel
