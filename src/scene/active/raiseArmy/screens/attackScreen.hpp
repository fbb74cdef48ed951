#pragma once

#include "scene/active/raiseArmy/screens/pieces.hpp"

namespace raiseArmy {

struct AttackViewOptions {
  PlayerKey target;
  std::string name;
  EnemyInfo enemy;
  std::vector<GeneralCount> army;  // ids 1 to 7
  Node parent;                     // removed in place of the screen on the road to recruiting
  Callback onComplete;
};

// The screen group, for the caller to insert.
Node showAttackView(Node view, RaiseArmyViewModel& model, const AttackViewOptions& options);

// `createFireBoom`: an empty group for the caller to place; the blast follows and shakes `target`.
Node createFireBoom(Node target, double x, double y);

}  // namespace raiseArmy
