#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "scene/active/refute/rules/schedule.hpp"
#include "scene/shared/yamen/records.hpp"
#include "util/value.hpp"

// The knockout's rows, read once from the server's positions.
namespace refute {

constexpr int64_t emptySlot = -999;  // an alliance id: a bye

enum class MoraleKind : int { attack = 1, critDamage = 2, hitPoints = 3 };

struct MoraleStep {
  int kind = 0;
  double percent = 0;

  static MoraleStep from(const Value& row);
};

// "000001_GC".
struct Config {
  Value verNo;
  std::vector<RoundRow> rounds;  // as configured, unsorted
  std::map<int, int64_t> bloodConfigIndex;
  std::map<int, int64_t> buyBuffIndex;  // wealth of the n-th purchase, by n
  std::vector<MoraleStep> buffConfig;
  double leaderThreshold = 0;  // percent
  double debateMinutes = 0;    // may hold a fraction

  static Config from(const Value& answer);
};

// The own entry of "190000_GC".
struct MyRankInfo {
  int round = 0;
  int joinFlag = 0;  // 1: the player's alliance takes part
  int64_t won = 0;
  int64_t allianceID = 0;
  std::string allianceName;
  int64_t alliances = 0;  // in the bracket

  static MyRankInfo from(const Value& row);
};

struct MatchSide {
  int64_t area = 0, allianceID = 0;
  std::string name;

  bool isBye() const { return allianceID == emptySlot; }
};

struct MatchRow {
  MatchSide one, two;
  int result = 0;  // 1: the first won, 2: the second

  static MatchRow from(const Value& row);
};

struct BracketRound {
  int roundID = 0;
  std::vector<MatchRow> matches;

  static BracketRound from(const Value& row);
};

struct AllianceRow {
  int64_t id = 0, area = 0;
  std::string name, leaderName;
  int64_t leaderID = 0, power = 0, rank = 0;
  int lv = 0, pNum = 0, pNumNow = 0;
  int figureID = 0, officeLV = 0, honorID = 0, fashionID = 0;
  double blood = 0;  // percent left at the end of a war
  int64_t leaderBlood = 0;
  int64_t wealth = 0;  // side 1 only
};

// A match of the battle information view ("190002_GC" info[4]).
struct AllianceMatch {
  int roundID = 0;
  int64_t matchID = 0;
  int result = 0;  // 1: the shown alliance won, 2: it lost
  MatchSide opponent;
  int lv = 0;
  int64_t power = 0;

  static AllianceMatch from(const Value& row);
};

struct AttackLog {
  std::string name;
  int64_t attacks = 0, damage = 0, time = 0;

  static AttackLog from(const Value& row);
};

// "190007_GC".
struct MemberCard {
  int64_t hp = 0, power = 0;
  int servants = 0;
  int64_t damage = 0, kills = 0;
  std::vector<AttackLog> attackedLog;  // by damage, then by time

  static MemberCard from(const Value& answer);
};

// A visit on a member of the alliance.
struct DefendMessage {
  int64_t area = 0, attackerID = 0;
  std::string attackerName, memberName;
  int servantID = 0;
  int64_t time = 0;
  int beaten = 0;
  yamen::FightType fightType = yamen::FightType::none;
  bool isAllBeaten = false;
  int streak = 0;
  int64_t hpChange = 0;
  bool isOneKey = false;
  int attackerPost = 0;
  int64_t memberUserID = 0;

  static DefendMessage from(const Value& row);
};

struct Foe {
  int64_t area = 0;
  std::string name;
  int64_t userID = 0, hp = 0, time = 0;
  int post = 0;

  static Foe from(const Value& row);
};

struct AllianceRankRow {
  int64_t area = 0;
  std::string name;
  int64_t power = 0, won = 0;

  static AllianceRankRow from(const Value& row);
};

struct DamageRow {
  std::string name;
  int post = 0;
  int64_t damage = 0;

  static DamageRow from(const Value& row);
};

struct DamageRank {
  int64_t rank = 0;
  int post = 0;
  int64_t damage = 0;
  std::vector<DamageRow> rows;

  static DamageRank from(const Value& answer);
};

}  // namespace refute
