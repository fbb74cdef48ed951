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
  void refreshCards();

 private:
  bool isInStopWindow() const;
  void showCoolDown();
  void writeCosts() const;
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
