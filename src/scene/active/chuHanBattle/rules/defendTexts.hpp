#pragma once

#include <string>

#include "scene/active/chuHanBattle/rules/rows.hpp"

// How the yamen visits on the player and on his camp's generals read in the defence records.
namespace chuHanBattle {

// Rich text, in which every name shows as written.
std::string ownVisitText(const OwnDefendRow& row, const std::string& servantName);
std::string campVisitText(const CampDefendRow& row, const std::string& servantName);
// "对战信息：承受伤害 +2", with the double loss of a chase.
std::string hurtLine(int64_t change, yamen::FightType fightType);
// The colour of that line.
const char* hurtColor(int64_t change);

}  // namespace chuHanBattle
