#pragma once

#include "gamelib/navigation/release.hpp"

// What tells the dig's two releases apart; one model and one scene serve both.
namespace areaImperial {

// The operations, numbered by their codes' last two digits.
enum Op {
  mainEntry = 0,
  grid = 1,
  dig = 2,
  openChest = 3,
  joinFight = 4,
  startFight = 5,
  rankList = 6,
  shop = 8,
  exchange = 9,
  shopBuy = 10,
  buyDig = 11,
  awardList = 12,
  restore = 13,
  opCount = 14  // 7 is none
};

struct Own {
  const char* claim = "";
  // The dig entry says that the player joins.
  bool sendsCanJoin = false;
  // The fight sends the servant's power with the fief welfare, and may answer that the welfare changed.
  bool hasFiefBonus = false;
  // The shop answer sets the player's gold.
  bool shopSetsGold = false;
};

using Release = ::Release<Op, Own>;

extern const Release firstRelease, secondRelease;

}  // namespace areaImperial
