#pragma once

#include <utility>

#include "model/allianceFight/fightStream.hpp"

// What the shared alliance battle playback asks of the model of the war on screen. Both alliance wars
// implement it over `BattleModel`; the playback computes nothing itself.
namespace allianceFight {

// How a battle ends for the left side when it is shown without a fight.
enum class Outcome : int {
  lost = 0,                // it fielded too few members
  won = 1,                 // or the battle is to be played
  opponentEliminated = 2,  // territory war
  ownEliminated = 3,       // territory war
};

// Which side the viewer's alliance took in a territory war under review.
enum class ReviewSide : int { none = 0, attacked = 1, defended = 2 };

// The battle on show, as the model resolved it.
struct Battle {
  LineUp tFightList;  // the viewer's side first
  std::vector<FightPair> tFightStream;
  HurtRank tHurtRank;
  bool isLeftWin = false;
  int minJoinPerNum = 1;
  ReviewSide reviewFightType = ReviewSide::none;  // territory war: of the left side
  int enemyAllicaneState = 0;                     // 2: the right alliance was dissolved
  int comboBase = 5;                              // territory war: its `baseConfig[9]`

  void take(FightResult result) {
    tFightStream = std::move(result.tFightStream);
    tHurtRank = std::move(result.tHurtRank);
    isLeftWin = result.isLeftWin;
  }
};

class Model {
 public:
  virtual ~Model() = default;

  virtual const Battle& battle() const = 0;
  virtual const PlanTable& planConfig() const = 0;
  // Percent.
  virtual double getAllianceAdd(int allianceLV, int positionID) const = 0;
  virtual Outcome myIsWin() const = 0;
  // The battle was fought and can be played.
  virtual bool bothIsNormalFight(int kind) const = 0;
  // The left and the right side's total power.
  virtual std::pair<int64_t, int64_t> getVsAllianceFightValue() const = 0;
};

}  // namespace allianceFight
