#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/award.hpp"
#include "util/value.hpp"

namespace heroPK {

constexpr int activeBigType = 9, activeType = 425;

// A player of some server, known as the pair everywhere.
struct PlayerKey {
  int64_t areaType = 0, userID = 0;

  bool operator==(const PlayerKey&) const = default;
};

struct Head {
  int figureID = 0, officeLV = 0, honorID = 0, fashionID = 0;

  static Head from(const Value& cell);
};

// Result of a match: 0 open, 1 side one won, 2 side two won, 9 neither.
enum class MatchResult : int { open = 0, sideOne = 1, sideTwo = 2, neither = 9 };

struct MatchSide {
  int64_t areaType = 0, userID = 0;
  std::string name;
  Head head;
  int64_t power = 0;
  bool isMatched = false;  // an empty side: the opponent is not drawn yet

  static MatchSide from(const Value& side);
  PlayerKey key() const { return {areaType, userID}; }
  bool isBye() const { return isMatched && userID <= 0; }
};

// Round id -1 is the rest-day separator.
struct MatchRow {
  static constexpr int restDay = -1;

  int roundID = 0;
  int64_t matchID = 0;
  MatchSide one, two;
  MatchResult result = MatchResult::open;

  static MatchRow from(const Value& row);
  bool isRestDay() const { return roundID == restDay; }
  // Whether the side of this player won the match.
  bool isWonBy(const PlayerKey& side) const;
};

// A row of the main screen's rank list; its position is its rank.
struct RankRow {
  int64_t userID = 0;
  std::string name;
  int64_t areaType = 0, popularity = 0, wins = 0;

  static RankRow from(const Value& row);
  PlayerKey key() const { return {areaType, userID}; }
};

struct FreeEntrant {
  int64_t areaType = 0, userID = 0;
  std::string name;

  static FreeEntrant from(const Value& row);
};

// Row 1 the qualifier list, row 2 the final list.
struct AwardStateRow {
  int rank = 0;  // 0 or less: none
  bool isClaimed = false, isSettled = false;

  static AwardStateRow from(const Value& row);
};

// The seven items of the entry answer's `info`.
struct MainInfo {
  bool isPlayer = false;
  PlayerKey worshipped;  // areaType 0: no worship
  int64_t popularity = 0, wins = 0;
  int rankList = 1;  // which award-state row holds the own rank
  bool hasPointsWaiting = false;

  static MainInfo from(const Value& info);
  bool hasWorshipped() const { return worshipped.areaType != 0; }
};

struct SituationInfo {
  std::string name;
  int64_t power = 0;
  int rank = 0;
  int64_t wins = 0, popularity = 0;
  Head head;

  static SituationInfo from(const Value& info);
};

struct WorshipRow {
  int64_t userID = 0;
  std::string name;
  int64_t areaType = 0, power = 0, popularity = 0;
  Head head;

  static WorshipRow from(const Value& row);
  PlayerKey key() const { return {areaType, userID}; }
};

// A bracket seat of the first knockout round.
struct BracketEntrant {
  int64_t areaType = 0, userID = 0;  // userID 0 or less: a bye
  int progress = 0;
  std::string name;
  Head head;
  bool isOpen = true;  // an empty row: the seat's holder is not known yet

  static BracketEntrant from(const Value& row);
  PlayerKey key() const { return {areaType, userID}; }
  bool isBye() const { return !isOpen && userID <= 0; }
};

struct SavedSearch {
  int64_t areaType = 0, userID = 0;
  std::string name;

  static SavedSearch from(const Value& row);
  Value toValue() const;
};

// One servant of a replay reply.
struct ServantEntry {
  int servantID = 0, honorID = 0, skinID = 0, lv = 0;
  double hp = 0, attr = 0;
  int criticalLevel = 0, criticalHarmLevel = 0;

  static ServantEntry from(const Value& entry);
};

}  // namespace heroPK
