#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/allianceFight/records.hpp"
#include "model/awardTier.hpp"
#include "model/rank.hpp"

// The tournament's rows, read once from the server's tables and answers.
namespace war {

// The tournament's own id among the activities, and the cross-server family it belongs to.
constexpr int tournamentID = 404, crossServer = 9;
constexpr int64_t byeID = allianceFight::byeAllianceID;

enum class RaceType : int { promotion = 1, knockout = 2 };

// A row of `warConfig`.
struct Race {
  int warID = 0;
  RaceType raceType = RaceType::promotion;
  int64_t raceTime = 0;
  int64_t warIntegral = 0;

  static Race from(const Value& row);
};

// `warBaseConfig`.
struct BaseConfig {
  int64_t admireGold = 0;  // [1]
  double lockMinutes = 0;  // [2], which may hold a fraction
  int finalists = 8;       // [3] N

  static BaseConfig from(const Value& row);
};

// An alliance of the ranking: [1] area, [2] name, [3] popularity, [4] wins, [5] alliance id; `place` is
// its position in the list.
struct RankRow {
  int64_t area = 0;
  std::string name;
  int64_t popularity = 0;
  int64_t wins = 0;
  int64_t allianceID = 0;
  int place = 0;

  static RankRow from(const Value& row);
};

// `myAllianceRank`: the player's alliance when it takes part, else the admired one.
struct OwnAlliance {
  int64_t allianceID = 0;
  std::string name;
  int64_t wins = 0, popularity = 0;
  bool takesPart = false;  // [7]

  static OwnAlliance from(const Value& row);
};

// `redInfo`.
struct RedInfo {
  Rank promotionRank = Rank::outside(), finalRank = Rank::outside();
  bool isPromotionSettled = false, isFinalSettled = false;
  bool hasNews = false;

  static RedInfo from(const Value& info);
};

// One row of the player's alliance's fight list, one a race.
struct FightRow {
  int warID = 0;
  int64_t matchID = 0;
  int result = 0;  // 1 won, -1 lost, 0 not yet fought
  int servantID = 0;
  int64_t ownCount = 0, ownPower = 0;
  int64_t opponentArea = 0;
  int64_t opponentID = 0;  // -999 a bye, 0 none
  std::string opponentName;
  int64_t opponentCount = 0, opponentPower = 0;
  bool isClaimed = false;

  bool isBye() const { return opponentID == byeID; }
  static FightRow from(const Value& row);
};

// One race of the admired alliance.
struct AdmireLogRow {
  int warID = 0;
  int64_t matchID = 0;
  bool isClaimed = false;
  std::string opponentName;
  int64_t opponentArea = 0;
  int result = 0;  // 1 won, -1 lost, 0 not yet counted
  int64_t opponentID = 0;
  int64_t points = 0;

  static AdmireLogRow from(const Value& row);
};

// `myAdmireInfo`.
struct AdmireInfo {
  std::string name;
  int64_t area = 0;
  int64_t totalPower = 0;
  Rank rank;  // 0 none
  int64_t wins = 0;

  static AdmireInfo from(const Value& info);
};

// An alliance that may be admired.
struct AdmireListRow {
  int64_t area = 0;
  std::string name;
  int64_t allianceID = 0;
  std::string levelAndCount;  // "level_count"
  int64_t totalPower = 0;
  std::string leaderName;

  static AdmireListRow from(const Value& row);
};

// A knockout pairing; the areas may be absent (0).
struct BracketPair {
  int64_t firstID = 0, secondID = 0;
  int64_t firstArea = 0, secondArea = 0;
  bool hasAreas = false;

  static BracketPair from(const Value& row);
};

enum class PlanKind : int { none = 0, percentage = 1, streakLimit = 2 };

// A card of `planDic`.
struct PlanCard {
  int planID = 0;
  PlanKind planType = PlanKind::none;
  double value = 0;
  std::string name, planName;
  int propID = 0;
  bool isShow = true;

  static PlanCard from(const Value& row);
};

// The final ranking as `tQunXiongZBJSRank` keeps it, and the promotion ranking as stored.
using RankRows = std::vector<RankRow>;

}  // namespace war
