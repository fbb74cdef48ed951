#pragma once

#include <cstdint>
#include <vector>

#include "util/value.hpp"

// The ids of Award::Kind::player.
namespace playerValue {
constexpr int soldier = 1, money = 2, food = 3, gold = 4, exp = 5, officeLV = 6, honorID = 11;
constexpr int contribution = 12, allianceExp = 13, allianceWealth = 14, figureID = 21, headID = 22;
constexpr int vipBackground = 32, vipCompanion = 33, vipBoard = 34;
constexpr int fashionID = 35, headFrameID = 39, homeThemeID = 43;
}  // namespace playerValue

// The sub ids of the kinds that have them.
namespace servantValue {
constexpr int lv = 9, exp = 10, bookExp = 11, skillExp = 12, unlock = 17;
}
namespace wifeValue {
constexpr int favor = 1, charm = 2, exp = 3, unlock = 4;
}
namespace childValue {
constexpr int total = 1, percent = 2;
}

// One thing that the server grants or takes.
struct Award {
  // The server knows further kinds; they keep their number.
  enum class Kind : int {
    none = 0,
    player = 1,
    prop = 2,
    servant = 3,
    wife = 4,
    producing = 6,
    skin = 8,
    badge = 10,
    child = 11,
    armyProp = 12,
    cardDraw = 13,
    zombie = 8000,
  };

  Kind kind = Kind::none;
  int id = 0;
  int subID = 0;
  // For the player values that are worn (a title, a frame), the id of what is worn.
  int64_t amount = 0;
  int badgeMode = 0;
  int64_t badgeTime = 0;

  static Award from(const Value& row);
  // A missing position ends the list.
  static std::vector<Award> listFrom(const Value& rows);
  // Entries of one kind, id and sub id become one, where the first of them stood.
  static std::vector<Award> summed(const std::vector<Award>& awards);
  static Award player(int id, int64_t amount) { return {Kind::player, id, 0, amount}; }
  static Award gold(int64_t amount) { return player(playerValue::gold, amount); }
  static Award prop(int propID, int64_t amount = 1) { return {Kind::prop, propID, 0, amount}; }

  Award withAmount(int64_t newAmount) const;
  // As on the wire: [kind, id, sub id, amount].
  Value toValue() const;
  bool operator==(const Award&) const = default;
};

using Awards = std::vector<Award>;
