#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "util/value.hpp"

// The rows of the coalition war, read once from the server's positions.
namespace unionClash {

// Where the war stands in the activity tables: its family (their `bigType`) and its own code (`activeType`).
enum class Family { cityWar = 9 };
enum class Activity { cityWar = 410 };
constexpr int bigType() { return static_cast<int>(Family::cityWar); }
constexpr int activeType() { return static_cast<int>(Activity::cityWar); }
constexpr int imperialCity = 1;
// An `outNumber` of this size means nobody is eliminated by damage suffered.
constexpr int64_t noOutLimit = 999999;

enum class Position : int { none = 0, lord = 1, deputy = 2, member = 3 };

// {city id, hit points, area placed in it}.
struct CityRow {
  int cityID = 0;
  int64_t hp = 0;
  int64_t areaType = 0;  // 0: nobody placed yet

  bool isImperial() const { return cityID == imperialCity; }
  static CityRow from(const Value& row);
};

// {coalition id, city rows}; the cities sorted by id.
struct Coalition {
  int64_t unionID = 0;
  std::vector<CityRow> cities;

  CityRow* city(int cityID);
  const CityRow* city(int cityID) const;
  static Coalition from(const Value& row);
};

// Where an area stands.
struct CityPlace {
  int64_t unionID = 0;
  int cityID = 0;

  bool isPlaced() const { return unionID != 0; }
  bool operator==(const CityPlace&) const = default;
};

// {area, coalition id, city id, `iEnd` of the event}.
struct MappingRow {
  int64_t areaType = 0;
  CityPlace place;
  int64_t iEnd = 0;

  static MappingRow from(const Value& row);
  Value toValue() const;
};

// The maximum hit points of the two kinds of city.
struct BloodConfig {
  int64_t imperial = 0, border = 0;

  bool isEmpty() const { return imperial == 0 && border == 0; }
  // Of that city: its own entry, else the border cities'.
  int64_t maxOf(int cityID) const { return cityID == imperialCity && imperial != 0 ? imperial : border; }
  static BloodConfig from(const Value& row);
  Value toValue() const;
};

struct ChiefInfo {
  int64_t userID = 0;  // 0: no commander yet
  int64_t areaType = 0;
  std::string name;
  int cityCount = 0;

  bool isEmpty() const { return userID == 0; }
  static ChiefInfo from(const Value& row);
  Value toValue() const;
};

// Per office: the damage of one beaten servant, and the chase figure.
struct PosTimes {
  int64_t damage = 0, chase = 0;
};

// The entry's `configInfo`.
struct WarConfig {
  int64_t refreshSeconds = 0;  // of the city hit points
  int64_t lampSeconds = 0;     // how long the kill broadcast runs
  PosTimes lord, deputy, member;
  double bloodLimit = 0;  // percent, which may hold a fraction; 0: lords are never shielded

  const PosTimes& of(Position position) const;
  static WarConfig from(const Value& row);
};

// The names of one coalition and its cities, with each city's maximum hit points.
struct CityTitle {
  int cityID = 0;
  std::string cityName;
  int64_t cityBlood = 0;
};

struct CoalitionNames {
  int64_t unionID = 0;
  std::string unionName;
  std::map<int, CityTitle> cities;
};

// The player's own numbers.
struct InfoProve {
  bool isQualified = false;
  int64_t output = 0, suffered = 0;
  int unread = 0;

  static InfoProve from(const Value& row);
};

// A city's fall, for the broadcast.
struct LampRow {
  int64_t attackerUnion = 0;
  int attackerCity = 0;
  std::string attackerName;
  int64_t defenderUnion = 0;
  int fallenCity = 0;
  int citiesLeft = 0;  // 0: the coalition is out; 1: only the imperial city stands

  static LampRow from(const Value& row);
};

// A player found by number.
struct ChaseTarget {
  std::string name;
  int figureID = 0, officeLv = 0, honorID = 0;
  int64_t power = 0;
  int servantCount = 0;
  int64_t output = 0, suffered = 0;
  bool isOut = false;
  Position position = Position::none;
  int fashionID = 0;

  static ChaseTarget from(const Value& row);
};

// A coalition in the ranking: {id, hit points left, second value}.
struct CoalitionRank {
  int64_t unionID = 0;
  int64_t hp = 0;
  int64_t second = 0;

  static CoalitionRank from(const Value& row);
};

// A player in a damage ranking.
struct RankRow {
  int64_t areaType = 0;
  std::string name;
  int64_t unionID = 0;
  int64_t damage = 0;
  int64_t userID = 0;
  int cityID = 0;

  static RankRow from(const Value& row);
};

struct OwnRank {
  std::string rank = "10000+";
  int64_t score = 0;
};

// A defender in a city's details.
struct Defender {
  std::string name;
  int64_t userID = 0;
  Position position = Position::none;
  int64_t suffered = 0, output = 0;
  int eliminated = 0;  // 0: still fighting

  static Defender from(const Value& row);
};

// An attacker in a city's damage ranking.
struct HurtRow {
  int64_t unionID = 0, userID = 0;
  std::string name;
  int64_t damage = 0, second = 0;
  int64_t areaType = 0;

  static HurtRow from(const Value& row);
};

struct MvpInfo {
  int64_t areaType = 0, userID = 0;
  std::string name;

  bool isEmpty() const { return userID == 0; }
  static MvpInfo from(const Value& row);
};

Position positionOf(const Value& cell);

}  // namespace unionClash
