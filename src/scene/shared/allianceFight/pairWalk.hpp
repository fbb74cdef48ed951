#pragma once

#include "scene/shared/allianceFight/slot.hpp"

// Walks a resolved battle pair by pair through the two slots: each pair waits for the first fighter of the
// last one to leave. In skip mode the whole battle passes within `start`, without growing the stack.
namespace allianceFight {

class PairWalk {
 public:
  struct Hooks {
    // The side's panel follows its fighter, then calls `load`; in skip mode at once.
    Fn<void(int side, int64_t userID, Callback load)> scroll;
    // A pair with an empty record ends the battle.
    Callback onBattleEnd;
    // After the hand-over of the closing pair.
    Callback onWalkOver;
  };

  PairWalk(Slot& left, Slot& right, std::vector<allianceFight::FightPair> stream, Hooks hooks);
  void start() { next(); }

 private:
  void next();
  void step();
  void load(size_t index);

  Slot& left_;
  Slot& right_;
  std::vector<allianceFight::FightPair> stream_;
  Hooks hooks_;
  size_t index_ = 0;
  bool isStepping_ = false, isAgain_ = false;
};

}  // namespace allianceFight
