#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/raiseArmy/screens/pieces.hpp"

namespace raiseArmy {

struct AttackResultOptions {
  std::string enemyName;
  std::vector<Shot> data;
  Rank oldRank, newRank;
  Fn<void(int64_t lostPower)> onComplete;
};
// One shot closes once its stamp has landed; a volley reveals its cards as recruits do.
Popup showAttackResult(Node view, const RaiseArmyViewModel& model, const AttackResultOptions& options);

// A card of a volley.
class ShotCard {
 public:
  ShotCard(const RaiseArmyViewModel& model, const Shot& shot);
  Prefab root() const { return root_; }
  void showEffect() const;
  // The outcome at once.
  void showEffect_1() const;

 private:
  Shot shot_;
  Prefab root_;
};
// Owned by the card's root.
ShotCard& createShotCard(const RaiseArmyViewModel& model, const Shot& shot);

}  // namespace raiseArmy
