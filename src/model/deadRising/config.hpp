#pragma once

#include <array>
#include <string>
#include <vector>

#include "model/award.hpp"
#include "model/boss/rules.hpp"

// The siege's configuration, as its configuration answer gives it. Constant once read.
namespace deadRising {

// The big type under which the activity times list both kinds.
constexpr int crossServerBigID = 9;
constexpr int allianceCamps = 428, serverCamps = 429;
constexpr int kindCount = 5, buffCount = 3;
// The length of a map's zombie track in points.
constexpr double trackPoints = 3450;

// The three camp buffs, numbered as on the wire.
enum class Buff { none = 0, hp = 1, speed = 2, damage = 3 };

struct ZombieKind {
  int kind = 0;
  int64_t baseHP = 0, gateDamage = 0;
  Buff buff = Buff::none;  // what one living zombie of the kind gives its camp
  double buffPercent = 0;
  int64_t walkSeconds = 0;  // from the far end to the gate
  int64_t killScore = 0, killPoints = 0, dispatchScore = 0, dispatchPoints = 0;
  std::vector<Awards> chanceAwards;  // what a kill may bring
  std::string name, speedWord;
  double speed = 0;  // distance a second
};

struct OtherConfig {
  std::array<double, buffCount> buffCaps{};  // percent: HP, speed, gate damage
  int64_t mapCap = -1;                       // zombies an enemy map may hold; 0 or less shows no cap
  int64_t freeCap = 0;                       // free dispatches kept per kind
  int64_t fullGateHP = 0;
  int64_t syncTicks = -1;  // -1: pushes keep the maps current
  double charmPercent = 0;
  double mapLength = 0;
  int64_t countdownLeaders = 0;
  double eliminatedPercent = 0;

  bool isPushMode() const { return syncTicks == -1; }
  static OtherConfig from(const Value& cells);
};

struct TierRow {
  int first = 0, last = 0;
  int listCode = 1;  // alliance camps give each band two lists, 1 and 4
  Awards awards;
};

struct ExchangeRow {
  int id = 0;
  Award award;
  int64_t basePrice = 0, limit = 0;
};

struct ShopRow {
  int id = 0, kind = 0;
  Awards awards;  // the first is the headline
  int64_t limit = -1;
  Award price;  // the first of the row's price list
  int64_t priceStep = 0;
};

struct Config {
  Value verNo;
  std::vector<TierRow> personReward, groupReward;
  OtherConfig other;
  std::vector<ZombieKind> kinds;  // kinds 1 to 5 in order
  std::vector<int64_t> waves;     // when each wave is raised
  std::vector<ExchangeRow> exchange;
  std::vector<boss::PriceBand> exchangeAddend;
  std::vector<ShopRow> shop;
  std::vector<boss::RefreshRow> refreshConfig;
  // Per buff type, what one living zombie with that effect adds; a later kind of the same type wins.
  std::array<double, buffCount> buffAdd{};

  // Server camps: the "怒 ·" names and flat camp tiers.
  static Config from(const Value& answer, bool isArea);
  // An empty kind for one outside 1 to 5.
  const ZombieKind& kind(int kind) const;
  int64_t lowestRewarded(bool isCamp) const;
  // Track points a unit of distance.
  double pointsPerDistance() const { return other.mapLength > 0 ? trackPoints / other.mapLength : 0; }
};

const std::array<const char*, kindCount>& kindNames();
// The dispatch props of the kinds, 3370 on for alliance camps and 3391 on for server camps.
int dispatchPropID(int kind, bool isArea);
// The kind that a dispatch prop sends; 0 for any other prop.
int isZombieProp(int propID);

}  // namespace deadRising
