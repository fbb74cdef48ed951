#pragma once

#include <string>
#include <vector>

#include "model/servant.hpp"

// Servants in words. What is unknown gives the empty text.
namespace servantModel {

std::string getName(int servantID);
std::string getSpecialtyName(Attribute specialty);
// The name of his set.
std::string getServantTypeName(int servantType);
// How a locked servant is won.
std::string getUnLockText(int servantID);

// "智力、武力属性增加10%", for one level of a halo.
std::string getHaloTableToStr(const HaloEffect& effect);
// "武力、政治属性增加15%", for one level of a fixed halo, which has a row for each attribute.
std::string getHaloNoUpdateStr(std::vector<HaloEffect> rows);

// Never the same line twice running, unless he has only one.
std::string getRandomChat(Servant& servant);
std::string getTchat(int servantID);
// The battle shout of a stratagem.
std::string getPlanChat(int planID);

}  // namespace servantModel
