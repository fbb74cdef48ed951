#pragma once

#include <string_view>

#include "scene/shared/allianceFight/model.hpp"
#include "util/fn.hpp"

// The alliance-battle model that both alliance wars share, filled from the war's own tables: the card
// table, the position bonus and the sides' power on show. Each war keeps its battle, its outcome and what
// counts as a fought battle.
namespace allianceFight {

// The configuration tables a war reads its battles from.
struct WarTables {
  std::string_view plans;      // the cards, 1 to 8 in order
  std::string_view positions;  // the position bonus, by alliance level and position
};

class BattleModel : public Model {
 public:
  const PlanTable& planConfig() const override { return planConfig_; }
  double getAllianceAdd(int allianceLV, int positionID) const override;
  // Every servant of each side's line-up.
  std::pair<int64_t, int64_t> getVsAllianceFightValue() const override;

 protected:
  explicit BattleModel(WarTables tables) : tables_(tables) {}

  // Reads the card table with the war's streak base.
  void readPlans(int comboBase);
  // The position bonus as the battle's rules take it.
  Fn<double(int, int)> allianceAdd() const;

 private:
  WarTables tables_;
  PlanTable planConfig_;
};

}  // namespace allianceFight
