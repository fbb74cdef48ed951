#pragma once

#include <string>

#include "scene/active/jueDiYaMen/rules/rows.hpp"
#include "scene/active/jueDiYaMen/screens/stage.hpp"

// What the buildings of the map open: the own alliance's view, another alliance's popup and its survivors.
namespace jueDiYaMen {

struct AllianceCard {
  std::string name;
  Who alliance;
  int64_t total = 0, survivors = 0;  // as the map counted them
  std::string serverLabel;
};

void createBattleHall(const StagePtr& stage, const Model& model);
void createAllianceCardView(const StagePtr& stage, const Model& model, const AllianceCard& card);

}  // namespace jueDiYaMen
