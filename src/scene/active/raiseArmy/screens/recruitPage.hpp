#pragma once

#include <random>

#include "scene/active/raiseArmy/screens/armyCard.hpp"
#include "scene/active/raiseArmy/screens/coolDown.hpp"
#include "scene/active/raiseArmy/screens/pieces.hpp"

namespace raiseArmy {

// The commander's recruit page: the seven cards, one or fifty recruits and the 3-2-1 cool-down.
class RecruitPage {
 public:
  RecruitPage(Node view, RaiseArmyViewModel& model, Prefab page, Node screen, Callback onPowerChanged);
  void build();
  // The cards and the purse show what the model holds now: after a reveal, and after a purchase.
  void showArmy();

 private:
  static bool hasFifty();
  cui::Bindings bindings() const;
  bool isInStopWindow() const;
  void showCoolDown();
  void recruit(bool isFifty);
  void playRecruitEffect(const std::vector<GeneralCount>& recruits, Callback done);

  Node view_;
  RaiseArmyViewModel& model_;
  Prefab page_;
  Node screen_;
  Callback onPowerChanged_;
  std::vector<ArmyCard*> recruitCards_;  // by general id from 1, owned by their roots
  Task coolDown_;
  std::minstd_rand dice_;  // the roulette's order only
};

}  // namespace raiseArmy
