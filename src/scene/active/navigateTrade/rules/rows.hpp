#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "model/rank.hpp"
#include "util/counts.hpp"
#include "util/value.hpp"

namespace navigateTrade {

constexpr int cityCount = 35;

// A city's id, 1 to 35, or 0 for none: an answer's value that names no city reads as none, so that a ship is
// at sea exactly when landing has a city to move it to.
int cityFrom(const Value& id);

// Players of different servers are told apart by both numbers.
struct PlayerKey {
  int64_t areaType = 0, userID = 0;

  bool operator==(const PlayerKey&) const = default;
  // The player of this client.
  static PlayerKey own();
  bool isOwn() const { return *this == own(); }
};

struct MapShipRow {
  PlayerKey owner;
  std::string name, allianceName;
  int level = 0;       // from 0
  int cityID = 0;      // the city of departure while sailing
  int destCityID = 0;  // 0: docked
  int64_t arriveTime = 0;
  int64_t departTime = 0;  // 0: drawn docked at its city

  static MapShipRow from(const Value& row);
  bool isSailing() const { return destCityID != 0; }
};

struct StoreRow {
  int goodsID = 0;
  int64_t count = 0;
  double totalCost = 0;

  static StoreRow from(const Value& row) { return {row[1].asInt(), countFrom(row[2]), row[3].number()}; }
};

// Market tags: 1 the city clears it out, 3 the city wants it, 2 the fallback of the wanted goods.
struct MarketRow {
  int id = 0;         // a goods or a play prop
  int64_t stock = 0;  // 0: sold out
  int tag = 0;
  double price = 0;  // funds for goods, gold for play props

  static MarketRow from(const Value& row) {
    return {row[1].asInt(), countFrom(row[2]), row[3].asInt(), row[4].number()};
  }
};

// What a robbery took: funds, or so many of a goods.
struct Loot {
  int goodsID = 0;  // 0: funds
  double amount = 0;

  static Loot from(const Value& row) { return {row[1].asInt(), row[2].number()}; }
};

struct RobberyNotice {
  std::string robber;
  int64_t robberArea = 0;
  std::string robberAlliance, victim;
  std::vector<Loot> loot;

  static RobberyNotice from(const Value& row);
};

struct RobberyLog {
  std::string robber;
  int64_t robberArea = 0;
  std::string robberAlliance;
  std::vector<Loot> loot;  // empty: the robbery failed
  int64_t time = 0;

  static RobberyLog from(const Value& row);
};

struct PersonalRankRow {
  PlayerKey player;
  std::string nickName;
  double totalFunds = 0;

  static PersonalRankRow from(const Value& row);
};

// Also the short ranking of the main frame.
struct AllianceRankRow {
  int64_t areaType = 0;
  std::string name;
  double totalFunds = 0;

  static AllianceRankRow from(const Value& row) { return {row[1].integer(), row[3].text(), row[4].number()}; }
};

struct MemberRankRow {
  std::string nickName;
  double totalFunds = 0;

  static MemberRankRow from(const Value& row) { return {row[1].text(), row[2].number()}; }
};

struct MvpVote {
  int64_t userID = 0, votes = 0, time = 0;

  static MvpVote from(const Value& row) { return {row[1].integer(), row[2].integer(), row[3].integer()}; }
};

// A moment of the day at which every city's goods come anew.
struct RefreshSlot {
  int64_t minute = 0;
  bool isShown = false;

  // A stored minute outside the day cannot be a slot's: held to the day, so that its moment stays in range.
  static RefreshSlot from(const Value& row) {
    return {std::clamp<int64_t>(row[1].integer(), 0, 24 * 60), row[2].flag()};
  }
  Value toValue() const { return Value::list({minute, isShown ? 1 : 0}); }
};

}  // namespace navigateTrade
