#pragma once

#include "model/deadRising/march.hpp"
#include "model/rank.hpp"

// The rows of the siege's answers, read once.
namespace deadRising {

using team::PlayerKey;

// -1 is the server's "no rank".
Rank siegeRank(const Value& cell);

// A member's votes for MVP; the lower order wins a tie.
struct VoteTally {
  int64_t userID = 0, votes = 0, order = 0;

  static VoteTally from(const Value& row) { return {row[1].integer(), row[2].integer(), row[3].integer()}; }
};

// A player's line, or a camp's: for a camp `key` is {alliance id, server}, the id 0 for server camps.
struct SiegeRankRow {
  std::string name;
  PlayerKey key;
  int64_t score = 0;  // activity score, or gate hit points
  Rank place;         // written by the strip

  static SiegeRankRow playerFrom(const Value& row);
  static SiegeRankRow campFrom(const Value& row);
};

struct CampRow {
  std::string allianceName;
  PlayerKey camp;  // {alliance id, server}
  int64_t gateHP = 0, power = 0;
  int members = 0;
  BuffTable buffs{};

  static CampRow from(const Value& row);
};

enum class DeployStatus { onTheWay = 1, killed = 2, arrived = 3, targetOut = 4 };

struct DeployMsg {
  DeployStatus status = DeployStatus::onTheWay;
  int kind = 0;
  std::string putName;
  PlayerKey putBy;
  std::string targetAlliance;
  PlayerKey target;  // {alliance id, server}
  std::string killerName;
  int64_t putAt = 0, arrival = 0;
  int64_t hp = 0, fullHP = 0, gateDamage = 0;

  static DeployMsg from(const Value& row);
};

enum class DefenceKind { wave = 1, dispatched = 2, killed = 3, arrived = 4 };

struct DefenceMsg {
  DefenceKind kind = DefenceKind::wave;
  int zombieKind = 0;
  int64_t gateDamage = 0;
  std::string name, alliance;
  int64_t area = 0, time = 0, zombieID = 0;

  static DefenceMsg from(const Value& row);
};

// Who sent zombies while the player was away, and how many of each kind.
struct OfflineGroup {
  std::string name, alliance;
  int64_t area = 0;
  std::vector<std::pair<int, int64_t>> kinds;  // by kind ascending
};

struct OfflineRow {
  int kind = 0;
  int64_t area = 0;
  std::string name, alliance;
  int64_t count = 0;

  static OfflineRow from(const Value& row);
};

struct Offline {
  std::vector<std::pair<int, int64_t>> waves;  // {kind, count}, by kind
  std::vector<OfflineRow> players;
};

// The camps of a camp list: not the own one; alliance camps of one server when `area` is set. By gate HP.
std::vector<CampRow> otherCamps(const std::vector<CampRow>& camps, PlayerKey ownCamp, bool isArea,
                                std::optional<int64_t> area);
// The camps that sent zombies here, as the camp list knows them, by gate HP.
std::vector<CampRow> enemyCamps(const std::vector<CampRow>& camps, const std::vector<PlayerKey>& enemies,
                                bool isArea);
// Own dispatches first; each part on the way, arrived, target out, killed; then newest first.
std::vector<DeployMsg> deployOrder(const std::vector<DeployMsg>& messages, PlayerKey own);
std::vector<OfflineGroup> offlineGroups(const std::vector<OfflineRow>& rows);

}  // namespace deadRising
