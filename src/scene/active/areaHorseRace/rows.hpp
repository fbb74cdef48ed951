#pragma once

#include "model/award.hpp"
#include "model/rank.hpp"
#include "scene/shared/boss/shopModel.hpp"
#include "scene/shared/team/rows.hpp"

namespace areaHorseRace {

using team::PlayerKey;

// The end of a rest as an answer gives it, held like the activity's own times so that a countdown can
// subtract now from it.
int64_t restEnd(const Value& field, int64_t fallback = 0);

// The settings row of the entry.
struct Settings {
  int64_t restedAt = 0;  // the horse may race again from this server time
  int maxMember = 0;
  int64_t createCost = 0;  // gold
  int racesPerDay = 0;
  double restHours = 0;  // may be a fraction
  int raceSeconds = 0;
  int penalty = 0;          // metres for each hit
  double formingHours = 0;  // may be a fraction
  bool hasApplications = false;

  static Settings from(const Value& info);
};

struct TeamRow {
  std::string name;
  int64_t total = 0;  // metres
  PlayerKey captain;
  int64_t createdAt = 0;
  Rank rank;  // -1 while unranked

  // An empty row, as leaving leaves it, is no team.
  bool exists() const { return captain.userID > 0; }
  static TeamRow from(const Value& row);
};

struct RaceMember {
  PlayerKey key;
  std::string name;
  int64_t distance = 0;
  int racesToday = 0;
  PlayerLook look;

  static RaceMember from(const Value& row);
  team::Member asMember() const { return {key, name, look, 0, distance}; }
};

// A player who asked to join.
team::Member applicantFrom(const Value& row);

// The answer of a team look-up for the captain's number `asked`; the answer names his server.
team::TeamCard cardFrom(PlayerKey asked, const Value& row);

struct TeamRankRow {
  std::string name;
  PlayerKey captain;  // the user id is the captain's number
  int64_t distance = 0;

  static TeamRankRow from(const Value& row);
};

struct OwnTeamRank {
  std::string name;
  PlayerKey captain;  // user id 0 when the team is not listed
  Rank rank;
  int64_t distance = 0;

  static OwnTeamRank from(const Value& row);
};

// A pack of the race shop; its first award is the speed prop sold.
struct ShopRow {
  enum class Way { here = 0, shopScene = 1, recharge = 2 };
  int id = 0;
  Awards items;
  Award price;  // silver or gold
  int64_t limit = -1;
  Way way = Way::here;

  static ShopRow from(const Value& row);
  boss::PackRow asPack() const { return {id, items, price, limit}; }
};

// {id, items, base price, exchanges allowed}
boss::ExchangeRow exchangeFrom(const Value& row);

}  // namespace areaHorseRace
