#pragma once

#include <string>
#include <vector>

#include "gamelib/portraits/playerFigure.hpp"
#include "model/award.hpp"
#include "model/rank.hpp"
#include "scene/shared/yamen/records.hpp"
#include "util/value.hpp"

// The siege's rows, read once from the server's positions.
namespace chuHanBattle {

constexpr int activeBigType = 9, activeType = 427;

// The server's -1 for "no rank", as the request that brought it names it.
inline constexpr const char* outsideText = "10000+";
inline constexpr const char* unrankedText = "暂无排名";
Rank rankOf(const Value& cell, const char* whenNone = outsideText);

// A player's own or a server's: (server, id).
struct PlayerKey {
  int64_t userID = 0, areaType = 0;

  bool operator==(const PlayerKey&) const = default;
  static PlayerKey from(const Value& row) { return {row[1].integer(), row[2].integer()}; }
  Value toValue() const { return Value::list({userID, areaType}); }
};

struct GeneralRow {
  int campID = 0;
  int64_t userID = 0;
  std::string name;
  int64_t areaType = 0;
  int64_t takeHurt = 0, takeHit = 0;
  int64_t failTime = 0;  // eliminated once the server clock reaches it
  PlayerLook look;
  int64_t influence = 0;

  PlayerKey key() const { return {userID, areaType}; }
  bool isOutAt(int64_t now) const { return failTime <= now; }
  static GeneralRow from(const Value& row);
};

struct PersonalRow {
  int campID = 0;
  int64_t userID = 0;
  std::string name;
  int64_t areaType = 0;
  int64_t causeHurt = 0;
  PlayerLook look;  // only on the row made for the player

  PlayerKey key() const { return {userID, areaType}; }
  static PersonalRow from(const Value& row);
};

enum class OutKind : int { belowLine = 1, atRank = 2 };

struct RoundRow {
  int roundID = 0;
  int64_t outTime = 0;  // the round's end
  int outNum = 0;
  OutKind kind = OutKind::atRank;

  static RoundRow from(const Value& row);
  Value toValue() const;
};

struct CampRow {
  int campID = 0;
  std::string name;

  static CampRow from(const Value& row) { return {row[1].asInt(), row[2].text()}; }
};

struct CampAreaRow {
  int campID = 0;
  std::vector<int64_t> areas;

  static CampAreaRow from(const Value& row) { return {row[1].asInt(), row[2].integers()}; }
};

struct AwardTier {
  int best = 0, worst = 0;
  Awards awards;
  bool hasAwardCell = false;  // a camp row counts only with its award list

  static AwardTier from(const Value& row);
};

struct Winner {
  int campID = -1;  // 0 or -1 while no camp has won
  std::string generalName;
  int64_t generalArea = 0;

  static Winner from(const Value& row);
};

// Rank and figure, in one of the siege's pairs.
struct OwnFigure {
  Rank rank;
  int64_t value = 0;
};

struct MyData {
  int campID = 0;
  Rank personalRank, servantRank;
  int64_t causeHurt = 0, takeHurt = 0, takeHit = 0;
  int64_t failTime = 0;
};

enum class JoinState : int { none = 0, participant = 1, general = 2 };

// The end awards as the screens number them.
enum class AwardKind : int { general = 1, personal = 2, camp = 3 };

enum class EntryKind : int { safe = 1, atRisk = 2, eliminated = 3, line = 4 };

// A row of the main list; the line carries its text alone.
struct MainEntry {
  EntryKind kind = EntryKind::safe;
  GeneralRow row;
  std::string lineText;
};

// An attack on the player.
struct OwnDefendRow {
  int64_t areaType = 0, userID = 0;
  std::string name;
  int servantID = 0;
  int64_t time = 0;
  int beaten = 0;
  int64_t hurt = 0;  // negative
  yamen::FightType fightType = yamen::FightType::none;
  bool isAllBeaten = false;
  int streak = 0;
  bool isOneKey = false;

  static OwnDefendRow from(const Value& row);
};

// An attack on a general of the player's camp.
struct CampDefendRow {
  int64_t areaType = 0, userID = 0;
  std::string name;
  int servantID = 0;
  int64_t time = 0;
  std::string defenderName;
  int64_t defenderUserID = 0, defenderArea = 0;
  int beaten = 0;
  int64_t hurt = 0;  // negative
  yamen::FightType fightType = yamen::FightType::none;
  bool isAllBeaten = false;
  int streak = 0;
  bool isOneKey = false;

  static CampDefendRow from(const Value& row);
};

}  // namespace chuHanBattle
