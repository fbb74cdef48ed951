#pragma once

#include "gamelib/portraits/badgeView.hpp"
#include "model/attributes.hpp"

// What a player's card shows.
struct PlayerProfile {
  int64_t userID = 0;
  std::string nickName;
  PlayerLook look;
  int vipLV = 0;
  int64_t influence = 0;
  PerAttribute<int64_t> attributes;
  int64_t exp = 0, favor = 0;
  std::string stageID;
  std::string allianceName;
  std::vector<int> honors, vipProps;
  std::vector<BadgeRecord> badges;

  // A positional row, or the long connection's record with named fields.
  static PlayerProfile from(const Value& row);
};

// By type, then by place within the type, then newest first; badges without configuration go last.
std::vector<BadgeRecord> inDisplayOrder(std::vector<BadgeRecord> badges);
