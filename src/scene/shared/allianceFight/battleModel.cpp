/*
 * Fills the part of the battle model that rests on the war's tables, whose names come from the
 * constructor's WarTables; the battle itself comes from battle().
 */
#include "scene/shared/allianceFight/battleModel.hpp"

#include <array>

#include "data/serverData.hpp"
#include "util/mathlib.hpp"

namespace allianceFight {

double BattleModel::getAllianceAdd(int allianceLV, int positionID) const {
  return serverData::table(tables_.positions)[allianceLV]["positionAdd"][positionID].number();
}

std::pair<int64_t, int64_t> BattleModel::getVsAllianceFightValue() const {
  std::array<int64_t, 2> totals{};
  for (size_t side = 0; side < 2; ++side)
    for (const Member& member : battle().tFightList[side].members)
      for (const auto& servant : member.servants) totals[side] = mathlib::added(totals[side], servant.power);
  return {totals[0], totals[1]};
}

void BattleModel::readPlans(int comboBase) {
  // The namespace must be spelled out, because the member planConfig() hides the free function of
  // that name.
  planConfig_ = allianceFight::planConfig(serverData::table(tables_.plans).rows<PlanRow>(), comboBase);
}

Fn<double(int, int)> BattleModel::allianceAdd() const {
  // The function holds this, so it must not be called after the model is gone.
  return [this](int level, int position) { return getAllianceAdd(level, position); };
}

}  // namespace allianceFight
