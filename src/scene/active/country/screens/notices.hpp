#pragma once

#include <string>

#include "util/fn.hpp"

namespace country {

struct LossNotice {
  int iType = 0;  // 3 expelled, 4 dissolved; others show nothing
  std::string uName, cName;
  Callback onComplete;
};
void showCountryLossNotice(const LossNotice& notice);

}  // namespace country
