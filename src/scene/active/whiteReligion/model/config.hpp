#pragma once

#include <map>
#include <optional>

#include "gamelib/navigation/activityTime.hpp"
#include "model/awardTier.hpp"
#include "model/boss/rules.hpp"
#include "scene/active/whiteReligion/model/rows.hpp"
#include "scene/active/whiteReligion/rules/variant.hpp"
#include "scene/shared/boss/shopModel.hpp"

namespace whiteReligion {

// A point of a plate: the tens digit of its number is the tier, the units digit its place in the tier.
struct PlatePoint {
  int pointNo = 0;
  double x = 0, y = 0;
  std::vector<int> links;  // points of the same plate it leads to

  static PlatePoint from(const Value& row);
};

struct Plate {
  std::vector<PlatePoint> points;  // by number
};

struct NpcConfig {
  int npcID = 0;
  std::string npcName;
  int64_t killAward = 0;  // the score and the points a kill adds
  Awards randomAward;
};

// The chest point's chest.
struct ChestConfig {
  std::string name;
  Awards key;         // the key prop it takes
  int64_t price = 0;  // of a key, in gold
};

struct Route {
  int route = 0;
  std::string name;
};

struct Config {
  std::map<int, Plate> plates;
  // By link id, then by the units digit of a top-tier point: the points of the next plate it leads to.
  std::map<int, std::map<int, std::vector<int>>> links;
  std::vector<Route> routes;
  std::vector<boss::ExchangeRow> exchanges;  // at the position of their id
  std::vector<boss::PriceBand> bands;
  AwardTiers perRankAward;
  std::map<int, NpcConfig> npcs;
  std::vector<NpcConfig> killAward;  // by npc id, highest first
  ChestConfig chest;
  std::vector<StoryRow> stories;
  std::vector<WeightedProp> chestAward;
  ActivityTime activeTimeConfig;
  int64_t areaID = 0;
  int propID = 0;  // the voucher of type 412

  // The tables of the type, as loaded.
  static Config read(const Variant& variant);

  std::string routeName(int route) const;
  std::string npcName(int npcID) const;
  const boss::ExchangeRow* exchange(int exchangeID) const;
};

}  // namespace whiteReligion
