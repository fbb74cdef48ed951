#pragma once

#include "scene/active/chuHanBattle/model/chuHanBattleViewModel.hpp"
#include "scene/active/chuHanBattle/rules/phaseText.hpp"

namespace chuHanBattle {

// What a plate's layout binds as `phaseLine` and `countdown`, from the model's phase, counting down each
// second, and again from fresh state. At the server second at which the count reaches zero `onZero` runs
// once; it stops with the plate.
class RoundCountdown {
 public:
  using OnZero = Fn<void(RoundCountdown&)>;

  RoundCountdown(Node plate, Model model, OnZero onZero);
  // Reads the phase again, as after fresh data.
  void restart();

 private:
  Node plate_;
  Model model_;
  OnZero onZero_;
  Node owner_;                // of the running count, made anew on each restart
  std::string line_, shown_;  // the phase's line stays when no phase follows
};

RoundCountdown& startRoundCountdown(Node plate, Model model, RoundCountdown::OnZero onZero);

}  // namespace chuHanBattle
