#pragma once

#include <optional>
#include <string>
#include <vector>

#include "util/value.hpp"

struct ServantSkill {
  static constexpr int critRatioID = 1, critAddID = 2;

  int skillID = 0;
  int servantID = 0;
  int skillLV = 1;
  std::string name;
  std::string effectTxt;
  // The value of one level, in percent.
  double initial = 0;
  // The experience that reaching each level takes, from level 1.
  std::vector<int64_t> expList;

  // Nothing, with an error in the log, when an id is missing.
  static std::optional<ServantSkill> of(std::optional<int> skillID, std::optional<int> servantID);

  // A fraction.
  double getValue(std::optional<int> level = {}) const;
  // Nothing at the last level.
  std::optional<int64_t> getUpNeedExp(std::optional<int> level = {}) const;
  bool getIsCanUpByExp() const;
};
