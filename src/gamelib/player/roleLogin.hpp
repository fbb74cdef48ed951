#pragma once

#include <string>

#include "util/fn.hpp"

namespace userModel {

struct AreaChoice {
  int areaType = 1;
  // 0: the area itself. It differs once areas have been merged.
  int fromArea = 0;
  int lineType = 1;
  std::string areaName;
};

// Everything between choosing a server and opening the home scene, after `init` and `setGuid`: the area's
// stores, the role, the configuration, the home data, the long connection and the poll. A refusal shows the
// request queue's error dialog and never calls back.
void roleLogin(const AreaChoice& area, Callback onInGame);

}  // namespace userModel
