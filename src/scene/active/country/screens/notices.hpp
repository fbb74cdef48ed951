#pragma once

#include <string>

#include "util/fn.hpp"

namespace country {

struct LossNotice {
  // By the numbers of the edict record's state; any other shows nothing.
  enum class Kind { none = 0, expelled = 3, dissolved = 4 };
  Kind kind = Kind::none;
  std::string uName, cName;
  Callback onComplete;
};
void showCountryLossNotice(const LossNotice& notice);

}  // namespace country
