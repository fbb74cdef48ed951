#pragma once

#include <array>
#include <string>

// What tells the dig's two releases apart; one model and one scene serve both.
namespace areaImperial {

// The operations, numbered by their codes' last two digits.
enum Op {
  enter2 = 0,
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
  restore = 13
};

struct Release {
  int activeType = 0;
  const char* scene = "";
  std::array<const char*, 14> codes{};  // by `Op`; 7 is none
  const char* claim = "";
  // The player is named by `userID`, not by the channel's `guid`.
  bool isByUserID = false;
  // The dig entry says that the player joins.
  bool sendsCanJoin = false;
  // The fight sends the servant's power with the fief welfare, and may answer that the welfare changed.
  bool hasFiefBonus = false;
  // The shop answer sets the player's gold.
  bool shopSetsGold = false;

  std::string code(Op operation) const { return codes[size_t(operation)]; }
};

extern const Release firstRelease, secondRelease;

}  // namespace areaImperial
