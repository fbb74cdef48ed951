#pragma once

#include "gamelib/navigation/release.hpp"

// What tells the event's two releases apart; one screen family and one model serve both.
namespace areaRootDemon {

enum class Op {
  main,
  shop,
  exchange,
  buy,
  enterFight,
  explore,
  buyExplore,
  openChest,
  joinFight,
  startFight,
  awardList,
  rankList,
  claim,
  sharedIntel,
  restore,
  opCount
};

struct Own {
  // The fief welfare counts in a servant's power; the fight may answer that it has changed.
  bool hasFiefBonus = false;
  // The shop answer carries the player's gold before the qiangHuaTimes.
  bool shopSendsGold = false;
  // The gold after an explore is bought: `info` position 8, else `gold` position 1.
  bool boughtGoldInInfo = false;
  // The main request also says that the player joins.
  bool sendsCanJoin = false;
};

using Release = ::Release<Op, Own>;

extern const Release firstRelease, secondRelease;

}  // namespace areaRootDemon
