/*
 * Turns the cells of server answers and lists into typed rows for the rules and screens. Each
 * `from` reads cells by position, counted from 1, and fills its struct in the order the members
 * are declared, so moving a member means changing its `from` as well. Ranks go through Rank::from,
 * which leaves the unranked case to Rank. The cells that make up a PlayerKey stand in different
 * places from row to row and must be matched for each kind.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "model/rank.hpp"
#include "scene/shared/team/rows.hpp"
#include "util/value.hpp"

namespace raiseArmy {

using team::PlayerKey;

// The power sums multiply or add `power` once per piece lost or drawn; `count` plays no part in
// them.
struct General {
  int id = 0;
  std::string name;
  int64_t power = 0;  // army power per piece
  int64_t count = 0;
};

// {general id, count}
struct GeneralCount {
  int id = 0;
  int64_t count = 0;
  static GeneralCount from(const Value& row) { return {row[1].asInt(), row[2].integer()}; }
  bool operator==(const GeneralCount&) const = default;
};

struct PersonalRankRow {
  PlayerKey key;
  std::string name;
  // Two separate amounts, read from cells 4 and 5.
  int64_t power = 0, pay = 0;
  // The row carries no place, so `from` leaves this at its default.
  Rank place;
  static PersonalRankRow from(const Value& row) {
    return {{row[1].integer(), row[3].integer()}, row[2].text(), row[4].integer(), row[5].integer(), {}};
  }
};

struct AreaRankRow {
  int64_t area = 0, power = 0;
  // Optional, so that a row without this cell stays distinct from one holding 0.
  std::optional<int64_t> orderKey;
  Rank place;
  static AreaRankRow from(const Value& row) {
    return {row[1].integer(), row[2].integer(), row[3].optionalInteger(), {}};
  }
};

struct Look {
  int figureID = 0, officeLV = 0, honorID = 0, fashionID = 0;
  // Four cells from `first` on.
  static Look from(const Value& row, int first) {
    // With first = 4 this reads cells 4 to 7, which is why the rank of a TargetRow follows in cell
    // 8.
    return {row[first].asInt(), row[first + 1].asInt(), row[first + 2].asInt(), row[first + 3].asInt()};
  }
};

// A recommended target.
struct TargetRow {
  PlayerKey key;
  std::string name;
  Look look;
  Rank rank;
  int64_t power = 0;
  static TargetRow from(const Value& row) {
    // The key takes cell 2 before cell 1, the reverse of the order in which they arrive.
    return {{row[2].integer(), row[1].integer()},
            row[3].text(),
            Look::from(row, 4),
            Rank::from(row[8]),
            row[9].integer()};
  }
};

// Holds no key of its own, so whoever passes it on must carry the searched player's PlayerKey
// beside it, as PlayerDetailOptions does.
struct QueryInfo {
  Rank rank;
  std::string name;
  int64_t power = 0;
  Look look;
  static QueryInfo from(const Value& info) {
    return {Rank::from(info[1]), info[2].text(), info[3].integer(), Look::from(info, 4)};
  }
};

struct EnemyInfo {
  Rank rank;
  Look look;
  // The look starts at cell 2 here, right after the rank, and so takes cells 2 to 5.
  static EnemyInfo from(const Value& enemy) { return {Rank::from(enemy[1]), Look::from(enemy, 2)}; }
};

struct DefendRow {
  std::string attacker;
  PlayerKey key;
  int64_t time = 0;
  int generalID = 0;  // 0: the shot missed
  bool isSpecial = false;
  static DefendRow from(const Value& row) {
    // The members do not follow the cells: the key joins cells 5 and 2, and only a 1 in cell 6
    // means the special weapon.
    return {row[1].text(),
            {row[5].integer(), row[2].integer()},
            row[3].integer(),
            row[4].asInt(),
            row[6].asInt() == 1};
  }
};

struct EnemyRow {
  std::string name;
  PlayerKey key;
  int64_t lastAttack = 0;
  Rank rank;
  int64_t power = 0, takenFromMe = 0;
  static EnemyRow from(const Value& row) {
    // The key joins cells 6 and 2, with time, rank and power standing between them in the row.
    return {row[1].text(),    {row[6].integer(), row[2].integer()},
            row[3].integer(), Rank::from(row[4]),
            row[5].integer(), row[7].integer()};
  }
};

// A weakening notice.
struct NoticeRow {
  // One notice names two players: cells 1 to 4 tell of the attacker, 5 to 7 of the one weakened.
  std::string attacker;
  PlayerKey attackerKey;
  int honorID = 0;
  std::string weakened;
  PlayerKey weakenedKey;
  int64_t power = 0, time = 0;
  Rank attackerRank;  // only in the board's own list
  static NoticeRow from(const Value& row) {
    return {row[1].text(),
            {row[3].integer(), row[2].integer()},
            row[4].asInt(),
            row[5].text(),
            {row[7].integer(), row[6].integer()},
            row[8].integer(),
            row[9].integer(),
            Rank::from(row[10])};
  }
};

// generalID counts only when isHit is set; lostPower ignores it for a miss.
struct Shot {
  bool isHit = false;
  int generalID = 0;
  static Shot from(const Value& row) { return {row[1].asInt() == 1, row[2].asInt()}; }
};

enum class FightStat { made = 1, outOfRange = 2, specialInRange = 3, nothingToHit = 4 };

struct AttackResult {
  std::vector<Shot> shots;
  std::vector<GeneralCount> enemyArmy;  // ids 1 to 7
  Rank enemyRank;
  // Kept as a plain number, so a value that FightStat does not name can be held too.
  int fightStat = 0;
};

// The seven rows of ids 1 to 7; the last row naming an id gives its count.
std::vector<GeneralCount> sevenRows(const Value& rows);

}  // namespace raiseArmy
