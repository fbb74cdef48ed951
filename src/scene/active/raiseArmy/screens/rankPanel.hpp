#pragma once

#include "scene/active/raiseArmy/screens/pieces.hpp"

namespace raiseArmy {

// The short board of the hub: personal and server ranks, a settlement count-down in their place.
class RankPanel {
 public:
  struct State;
  RankPanel() = default;
  RankPanel(Prefab root, State& state) : root_(root), state_(&state) {}
  // 1 personal, 2 servers.
  void showTab(int tab) const;
  // The open tab's rows, its tip and its link, as the model holds them now.
  void drawRows() const;
  Prefab root() const { return root_; }

 private:
  Prefab root_;
  State* state_ = nullptr;  // owned by the root
};

RankPanel createRankPanel(Node view, RaiseArmyViewModel& model, Node parent, Callback onCompelet = {});

// Participants see three rows, spectators five.
int rankRowLimit(bool isParticipant);
// The settlement watch: 1 before the end, 2 the count-down, 3 the reload once settled, 0 nothing.
int settlementStep(const ActivityTime& time, int64_t now, bool isReloaded);

}  // namespace raiseArmy
