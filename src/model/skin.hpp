#pragma once

#include <optional>
#include <string>

#include "model/award.hpp"

enum class SkinType : int { none = 0, servant = 1, wife = 2 };

struct Skin {
  int skinID = 1;
  std::string skinName, text, txtWay;
  int tagID = 0, sort = 0;
  Awards effect;
  SkinType skinType = SkinType::none;
  // The servant or wife who can wear it.
  int goalID = 0;
  int seriesID = 0, backgroundID = 0;
  bool isBone = false;
  int lv = 0;
  std::string picUrl;
  int picVer = 0;

  static Skin from(const Value& row);
  // As configured. An id without a row gives a nameless skin.
  static Skin of(int skinID);
};

// The item through which a skin reaches the player.
struct SkinIndex {
  int skinID = 0;
  std::string skinName;
  int64_t expiredDays = 0;
  int sort = 0;

  // An index without a row gives the defaults.
  static SkinIndex of(int index);
};

namespace skinModel {

// Of the player's own object.
int getSkinLv(int skinID);
std::string getSkinIDName(int skinID);
Awards getSkinEffect(int skinID);
struct Owner {
  SkinType skinType = SkinType::none;
  int goalID = 0;
};
Owner getSkinTypeAndGoalID(int skinID);
// With a colour ("2dbf00") the amounts are marked up.
std::string getSkinStrEffect(int skinID, std::string_view color = "");

std::string getSkinIndexName(int index);
int getSkinID(int index);
std::string getToSkinIDText(int skinID);
std::string getToSkinIndexText(int index);
std::string getAccess(int skinID);

}  // namespace skinModel
