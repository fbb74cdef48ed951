#pragma once

#include "model/allianceFight/records.hpp"
#include "util/fn.hpp"

// Resolves an alliance battle from its line-up as a chain of duels decided by power alone. It draws nothing
// at random, so the stand-in server decides results with the same call that the playback shows.
namespace allianceFight {

// Where the two wars' rules differ.
struct Rules {
  // The tournament takes ⌊power × position / 100⌋; the territory war adds morale to the position as one
  // fraction, ⌊power × (position / 100 + morale / 100)⌋, which rounds differently.
  enum class Bonus { position, positionAndMorale };
  // Which side lists its members who never fought in the damage ranking.
  enum class Unfought { strictlyShorterSide, notLongerSide };

  Bonus bonus = Bonus::position;
  Unfought unfought = Unfought::strictlyShorterSide;
  int comboBase = 5;  // the streak limit without card 8, also an ambush servant's
  PlanTable plans;
  // The position bonus in percent, by alliance level and position.
  Fn<double(int allianceLV, int positionID)> allianceAdd;

  static Rules tournament(PlanTable plans, Fn<double(int, int)> allianceAdd);
  static Rules territoryWar(PlanTable plans, int comboBase, Fn<double(int, int)> allianceAdd);
};

struct FightResult {
  std::vector<FightPair> tFightStream;  // one pair a duel, then the closing pair
  HurtRank tHurtRank;
  bool isLeftWin = false;
};

// Both sides must field at least one member.
FightResult calculateFightStream(const LineUp& lineUp, const Rules& rules);

}  // namespace allianceFight
