#pragma once

#include <cstdint>
#include <optional>

namespace yamen {

// One side of a duel. Bonuses are in percent; only an enemy carries `fightAdd` and `skillAdd`.
struct Fighter {
  int servantID = 0;
  int lv = 1;
  int skinID = 0;
  int honorID = 1;
  int64_t curHP = 0, maxHP = 0;
  double totalAttr = 0, critRatio = 0, critAdd = 0;
  std::optional<double> fightAdd, skillAdd;
};

}  // namespace yamen
