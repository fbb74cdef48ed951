#pragma once

#include "cUI/prefab.hpp"
#include "scene/shared/allianceFight/slot.hpp"

// The drawn half of a slot in playing mode: the servant, its blood bar and name plate, its plan badge and
// streak, and the animations of each step. It lives in a group of the slot and ends with it.
namespace allianceFight {

class SlotFigure {
 public:
  static SlotFigure& make(Slot& slot, Node screen);
  SlotFigure(Slot& slot, Node screen, Node role);

  // Slides in, or grows in place for an ambush servant; then the position bonus.
  void enter(Callback done);
  // The plan's bubble and ring.
  void speak(Callback done);
  // A plan other than 1 and 8 before the first duel: its speech, effect and change of blood.
  void usePlan(Slot& enemy, Callback done);
  // `atHit` runs when the two meet.
  void clash(Callback atHit);
  void leave(bool isWalkOff, Callback done);

  // Redraws the streak badge; a clash hides it until `showCombo`, so a beaten fighter leaves without it.
  void showComboCount(int n);
  void showCombo();
  int64_t getCurBlood() const { return shownBlood_; }
  void animationsBoold(int64_t value, Callback done);
  void showPlanBlood(int planID);
  void createSpecialEffect();
  Node portrait() const { return portrait_; }

 private:
  void changeAlliance(Callback done);
  void rollTo(int64_t value, Millis time);
  double homeX() const;
  bool isBone() const;
  bool isTall() const;  // servant 47 in skin 70, drawn smaller

  Slot& slot_;
  Node screen_, role_, portrait_, behind_;
  Prefab bar_;
  double scale_ = 0.7;
  int64_t shownBlood_ = 0;
};

}  // namespace allianceFight
