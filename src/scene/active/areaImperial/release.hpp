#pragma once

#include <string>

// What tells the dig's two releases apart; one model and one scene serve both.
namespace areaImperial {

struct Release {
  int activeType = 0;
  const char* scene = "";
  // The operations' codes end in these four digits: "0801" + "02" + "_RC" and so on.
  const char* prefix = "";
  const char* suffix = "";
  const char* claim = "";
  // The player is named by `userID`, not by the channel's `guid`.
  bool isByUserID = false;
  // The dig entry says that the player joins.
  bool sendsCanJoin = false;
  // The fight sends the servant's power with the fief welfare, and may answer that the welfare changed.
  bool hasFiefBonus = false;
  // The shop answer sets the player's gold.
  bool shopSetsGold = false;

  // `operation` is the code's last two digits, 0 to 13.
  std::string code(int operation) const;
};

extern const Release firstRelease, secondRelease;

}  // namespace areaImperial
