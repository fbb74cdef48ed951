#pragma once

#include "scene/active/raiseArmy/screens/pieces.hpp"

namespace raiseArmy {

// One searched player, over the query screen, which the road to recruiting removes; `onClose` once it has
// gone by its own buttons.
struct PlayerDetailOptions {
  PlayerKey target;
  std::string number;  // as typed
  QueryInfo info;
  Callback onClose;
};
void showPlayerDetail(Node view, RaiseArmyViewModel& model, Node screen, const PlayerDetailOptions& options);

}  // namespace raiseArmy
