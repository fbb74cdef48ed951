#pragma once

#include <map>

#include "scene/shared/yamen/records.hpp"

// The yamen configuration that every yamen activity shares.
namespace yamen {

struct Tables {
  std::vector<ComboStep> combo;            // in the table's order; the last is the highest step
  std::map<int, Awards> comboRewards;      // the card pools, by step
  std::vector<BuffPrice> buffFirst, buff;  // before and after the first enemy servant of a visit falls

  static Tables read();
};

const Tables& tables();

}  // namespace yamen
