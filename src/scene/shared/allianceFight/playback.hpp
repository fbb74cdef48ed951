#pragma once

#include "scene/shared/allianceFight/war.hpp"

// The playback of a war's battle over the caller's screen: both alliances' panels, the duels one
// by one, the battle log, and a result box that replays the battle and opens the damage ranking.
namespace allianceFight {

struct FightViewOptions {
  War war;
  bool isSkip = false;  // opens on the result box
  Node group;           // receives the screen and the damage ranking; the stage when absent
};

class FightView {
 public:
  virtual ~FightView() = default;
  // Starts the battle; `kind` goes to the model's `bothIsNormalFight`. Callers pass 0.
  virtual void doPlay(int kind) = 0;
  virtual Node node() const = 0;
};

// Lives as long as its screen.
FightView& intoFightView(const FightViewOptions& options);

// Both line-ups of a battle shown without a fight, in a new group.
Node bothList(const War& war);

// The damage ranking of the model's battle.
void showHurtRank(std::shared_ptr<const allianceFight::Model> model, Node group);

}  // namespace allianceFight
