#pragma once

#include <string>

#include "scene/shared/yamen/records.hpp"

// How a visit to the player's yamen reads in the defence messages.
namespace yamen {

struct DefendNames {
  std::string servant;      // the visitor's
  std::string protector;    // the protecting servant's
  std::string memberColor;  // of the visited member's name; by default gold for the player, grey for others
};

// Rich text, in which every name shows as written.
std::string visitText(const yamen::DefendRow& row, const DefendNames& names, int64_t ownUserID);
// `zeroKey`, where given, words a change of 0.
std::string scoreText(const yamen::DefendRow& row, const char* gainKey = "createVisit_1",
                      const char* lossKey = "createVisit_2", const char* zeroKey = nullptr);

}  // namespace yamen
