#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "model/child.hpp"

// Titles, fashions, frames and figures.
namespace userModel {

// Whether the worn title still holds; takes it off when it does not.
bool getHonorPast();
// What is worn and still valid, else 0.
int getHonor();
int getHeadFrame();
int getHuaAnFigureID();

bool isFashion(int propID);
bool isHonor(int propID);
// 0 for a fashion, else the id.
int getFasionID(int propID);
// The id of a title, else 0.
int getHonorID(int propID);
// In display order.
std::vector<int> getAllHonorProps();
std::vector<int> getHonorIDSort(std::vector<int> honorIDs);
// Whether its holder may make a declaration.
bool isHonorSay(int propID);
// Whether cross-area chat shows it.
bool getAreaChatHonorID(int propID);

struct HonorType {
  // 1 to 6; 0 for what is no title.
  int honorClass = 0;
  double scale = 1;
  bool hasChatBubble = false;
  // Hexadecimal; empty when the title leaves the text as it is.
  std::string_view chatColor;
};
// Without an id, of the worn title.
HonorType getHonorType(std::optional<int> honorID = {});
// As cross-area chat shows it.
HonorType getAreaChatHonorType(int honorID);

// Whether these clothes hide the head.
bool getNoheadCloth(int propID);
Sex checkSex(int figureID);

}  // namespace userModel
