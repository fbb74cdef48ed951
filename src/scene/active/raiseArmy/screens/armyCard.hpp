#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/raiseArmy/model/raiseArmyViewModel.hpp"

namespace raiseArmy {

// The card of one general; the cannon's has its own face and lines.
class ArmyCard {
 public:
  ArmyCard(const RaiseArmyViewModel& model, int generalID);
  Prefab root() const { return root_; }
  // A flash of the highlight, short or long.
  void showEffect_1() const { flash(60ms); }
  void showEffect_2() const { flash(1500ms); }
  // The reveal: the back turns, the face shows with what a draw of it gives.
  void showEffect_3() const;
  void showEffect_4() const;
  // The revealed state at once.
  void showEffect_5() const;

 private:
  void flash(Millis time) const;
  void sparkle(bool isRare) const;

  int id_ = 0;
  Prefab root_;
};

// Owned by the card's root.
ArmyCard& createArmyCard(const RaiseArmyViewModel& model, int generalID);

}  // namespace raiseArmy
