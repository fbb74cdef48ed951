#pragma once

#include <optional>
#include <string>
#include <vector>

#include "gamelib/portraits/playerFigure.hpp"
#include "model/award.hpp"
#include "util/minutes.hpp"
#include "util/value.hpp"

namespace officialBanquet {

// The small types of the two kinds of banquet, which also key their room chats.
constexpr int ownAreaType = 1, crossAreaType = 508;
constexpr int ownActivity = 26, crossActivity = 9;
constexpr int maxKindLevel = 4, maxSearches = 10;

inline PlayerLook lookAt(const Value& row, int first) {
  return {row[first].asInt(), row[first + 1].asInt(), row[first + 2].asInt(), row[first + 3].asInt()};
}

struct Kind {
  int id = 0;
  std::string name;
  double minutes = 0;  // may hold a fraction: half a minute is 30 seconds
  int seats = 0;
  bool isCross = false;
  int grade = 0;
  Awards entryReward, openAward;

  int level() const { return std::min((isCross ? 2 : 0) + grade, maxKindLevel); }
  static Kind from(const Value& row) {
    return {row[1].asInt(),      row[3].text(),  minutesFrom(row[4]),     row[5].asInt(),
            row[6].asInt() == 1, row[7].asInt(), Award::listFrom(row[8]), Award::listFrom(row[9])};
  }
};

// One banquet now open, as the list shows it.
struct BanquetRow {
  int64_t partyID = 0;
  bool isRed = false, isSeated = false, isExpelled = false;
  int64_t hostID = 0;
  std::string hostName;
  int kind = 0;
  int64_t start = 0;
  int seatsTaken = 0;
  PlayerLook hostLook;
  std::optional<int64_t> hostArea;  // none: the own area

  static BanquetRow from(const Value& row) {
    return {row[1].integer(),
            row[2].asInt() == 1,
            row[3].asInt() == 1,
            row[4].asInt() == 1,
            row[5].integer(),
            row[6].text(),
            row[7].asInt(),
            row[8].integer(),
            row[9].asInt(),
            lookAt(row, 10),
            row[14].isPresent() ? std::optional(row[14].integer()) : std::nullopt};
  }
};

struct ListEntry {
  BanquetRow row;
  int stateRank = 0, kindLevel = 0, allianceMark = 0;
  bool isEnded = false;  // its count-down has run out
};

// The banquet entered.
struct EnterInfo {
  int64_t hostID = 0;
  std::string hostName;
  int kind = 0;
  int64_t start = 0;
  PlayerLook hostLook;
  int stewardSkin = 0, stewardPicture = 0;
  int64_t pending = 0;  // applicants the host has not seen yet
  std::optional<int64_t> hostArea;
  int64_t nextApply = 0;
  bool isApplied = false;

  static EnterInfo from(const Value& row) {
    return {row[1].integer(),
            row[2].text(),
            row[3].asInt(),
            row[4].integer(),
            lookAt(row, 5),
            row[9].asInt(),
            row[10].asInt(),
            row[11].integer(),
            row[12].isPresent() ? std::optional(row[12].integer()) : std::nullopt,
            row[13].integer(),
            row[14].asInt() == 1};
  }
};

struct Seat {
  int64_t userID = 0;
  std::string name;
  int64_t seatedAt = 0;
  bool isExpelled = false;
  PlayerLook look;
  std::optional<int64_t> area;

  static Seat from(const Value& row) {
    return {row[1].integer(), row[2].text(),
            row[3].integer(), row[4].asInt() == 1,
            lookAt(row, 5),   row[9].isPresent() ? std::optional(row[9].integer()) : std::nullopt};
  }
};

struct Applicant {
  int64_t userID = 0;
  std::string name, alliance;
  PlayerLook look;
  std::optional<int64_t> area;
  int arrival = 0;
  int allianceMark = 0;  // -1: of the player's own alliance and server

  static Applicant from(const Value& row) {
    return {row[1].integer(), row[2].text(), row[3].text(), lookAt(row, 4),
            row[8].isPresent() ? std::optional(row[8].integer()) : std::nullopt};
  }
};

struct Expelled {
  int64_t area = 0, userID = 0;
  static Expelled from(const Value& row) { return {row[1].integer(), row[2].integer()}; }
};

// A player the host looked up, newest first in the store.
struct Searched {
  int64_t area = 0, userID = 0;
  std::string name;

  static Searched from(const Value& row) { return {row[1].integer(), row[2].integer(), row[3].text()}; }
  Value toValue() const { return Value::list({area, userID, name}); }
};

struct Searches {
  std::vector<Searched> list;
  static Searches from(const Value& rows) { return {rows.rows<Searched>()}; }
  Value toValue() const;
};

// One player as the guest card, the applicant row and the search result show him.
struct Guest {
  int64_t userID = 0;
  std::string name, alliance;
  PlayerLook look;
  int64_t area = 0;
};

}  // namespace officialBanquet
