#pragma once

#include <string>
#include <vector>

#include "gamelib/portraits/playerFigure.hpp"

class Value;

// One gain of a badge.
struct BadgeRecord {
  int badgeID = 0;
  int64_t gainTime = 0;
  int season = 0;  // 0 when the record names none
  int areaID = 0;
  std::string holderName;
  int64_t holderID = 0;
  PlayerLook holder;
  std::string speech;

  // A positional row, or the chat's record with named fields.
  static BadgeRecord from(const Value& row);
};

namespace userModel {

// Also the size of the badge's icon.
enum class BadgeMode { certificate = 1, card = 2, smallCard = 3 };

struct BadgeValidity {
  enum class State { permanent = -1, expired = 0, valid = 1 };
  State state = State::expired;
  std::string endText;
};

BadgeValidity isBadgePast(const BadgeRecord& badge);
Node badgeImg(int badgeID, BadgeMode size);
// Empty for an unknown badge. A certificate fills the screen and, unless `noMask`, closes on a tap.
Node createBadgeImg(const BadgeRecord& badge, BadgeMode mode = BadgeMode::card, bool noMask = false);

}  // namespace userModel
