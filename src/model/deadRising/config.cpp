/*
 * Builds the zombie event's configuration from one server answer and maps between zombie kinds and
 * the props that dispatch them. `Config::from` reads the general settings before the kinds,
 * because a kind's speed depends on the map length. The `isArea` flag selects between the alliance
 * and the cross-server form, which differ in reward layout, names and prop ids. Afterwards `kind`
 * and `lowestRewarded` answer from the filled lists.
 */
#include "model/deadRising/config.hpp"

#include "util/mathlib.hpp"
#include "util/minutes.hpp"
#include "util/text.hpp"

namespace deadRising {
namespace {

// The first prop id of each form; the ids of the further kinds follow without a gap. Both
// directions of the mapping rely on this.
constexpr int allianceProps = 3370, serverProps = 3391;

// With a list code the third cell holds it and the awards move to the fourth. Without one the
// awards are in the third and the code is 1.
TierRow tierFrom(const Value& row, bool hasListCode) {
  if (!hasListCode) return {row[1].asInt(), row[2].asInt(), 1, Award::listFrom(row[3])};
  return {row[1].asInt(), row[2].asInt(), row[3].asInt(1), Award::listFrom(row[4])};
}

// The buff number is clamped because `Config::from` uses it as an array index. A kind outside the
// known range is kept, but without name or speed word.
ZombieKind kindFrom(const Value& row, double mapLength, bool isArea) {
  ZombieKind kind{.kind = row[1].asInt(),
                  .baseHP = row[2].integer(),
                  .gateDamage = row[3].integer(),
                  .buff = Buff(std::clamp(row[4][1].asInt(), 0, buffCount)),
                  .buffPercent = row[4][2].number(),
                  .walkSeconds = secondsOfMinutes(minutesFrom(row[5])),
                  .killScore = row[6].integer(),
                  .killPoints = row[7].integer(),
                  .dispatchScore = row[8].integer(),
                  .dispatchPoints = row[9].integer()};
  for (const Value& awards : row[10]) kind.chanceAwards.push_back(Award::listFrom(awards));
  if (kind.kind >= 1 && kind.kind <= kindCount) {
    kind.name = concat(isArea ? "怒 ·" : "", kindNames()[size_t(kind.kind) - 1]);
    kind.speedWord = kind.kind == 1 ? "快" : kind.kind == 2 ? "慢" : "中";
  }
  // Skipped for a walk of 0 seconds, which would divide by zero. A map length of 600 walked in 120
  // seconds gives a speed of 5.
  if (kind.walkSeconds > 0) kind.speed = mapLength / double(kind.walkSeconds);
  return kind;
}

}  // namespace

const std::array<const char*, kindCount>& kindNames() {
  static const std::array<const char*, kindCount> names{"小僵尸", "大僵尸", "僵尸长老", "女魁", "鬼王"};
  return names;
}

// Kinds count from 1, so kind 3 has prop 3372 in the alliance form and 3393 in the cross-server
// one.
int dispatchPropID(int kind, bool isArea) { return (isArea ? serverProps : allianceProps) + kind - 1; }

// Gives the kind, not just yes or no: 3393 lies 2 past the first server prop and returns 3. A prop
// of neither range returns 0.
int isZombieProp(int propID) {
  for (const int first : {allianceProps, serverProps}) {
    if (propID >= first && propID < first + kindCount) return propID - first + 1;
  }
  return 0;
}

OtherConfig OtherConfig::from(const Value& cells) {
  OtherConfig other;
  // Buff types and cells count from 1, the array from 0.
  for (int type = 1; type <= buffCount; ++type) other.buffCaps[size_t(type) - 1] = cells[1][type].number();
  // The fallback of -1 keeps a missing cap apart from a configured 0; `syncTicks` does the same.
  other.mapCap = cells[2].integer(-1);
  other.freeCap = cells[3].integer();
  other.fullGateHP = cells[4].integer();
  other.syncTicks = cells[5].integer(-1);
  other.charmPercent = cells[6].number();
  other.mapLength = cells[7].number();
  other.countdownLeaders = cells[8].integer();
  other.eliminatedPercent = cells[9].number();
  return other;
}

Config Config::from(const Value& answer, bool isArea) {
  Config config;
  config.verNo = answer["verNo"];
  for (const Value& row : answer["personReward"]) config.personReward.push_back(tierFrom(row, false));
  // Only the alliance form carries the list code in its group rewards; the personal rows above
  // never do.
  for (const Value& row : answer["groupReward"]) config.groupReward.push_back(tierFrom(row, !isArea));
  config.other = OtherConfig::from(answer["otherConfig"]);
  for (const Value& row : answer["npcInfo"]) {
    ZombieKind kind = kindFrom(row, config.other.mapLength, isArea);
    // Buff 0 has no slot, so it must be left out before subtracting 1. If two kinds share a buff,
    // the later row's percentage stands.
    if (kind.buff != Buff::none) config.buffAdd[size_t(kind.buff) - 1] = kind.buffPercent;
    config.kinds.push_back(std::move(kind));
  }
  for (const Value& row : answer["roundConfig"]) config.waves.push_back(row[1].integer());
  for (const Value& row : answer["exchange"]) {
    config.exchange.push_back({row[1].asInt(), Award::from(row[2]), row[3].integer(), row[4].integer()});
  }
  config.exchangeAddend = answer["exchangeAddend"].rows<boss::PriceBand>();
  for (const Value& row : answer["shop"]) {
    config.shop.push_back({row[1].asInt(), row[2].asInt(), Award::listFrom(row[3]), row[4].integer(-1),
                           Award::from(row[5][1]), row[6].integer()});
  }
  config.refreshConfig = answer["refreshConfig"].rows<boss::RefreshRow>();
  return config;
}

// Returns a reference, so the empty kind for an unknown number has to be static to outlive the
// call. Callers can tell it from a real one by its `kind`.
const ZombieKind& Config::kind(int kind) const {
  static const ZombieKind none;
  for (const ZombieKind& row : kinds) {
    if (row.kind == kind) return row;
  }
  return none;
}

// Takes the end of the last tier as the lowest place that earns something, which holds as long as
// the answer lists tiers from the best place down.
int64_t Config::lowestRewarded(bool isCamp) const {
  const std::vector<TierRow>& tiers = isCamp ? groupReward : personReward;
  return tiers.empty() ? 0 : tiers.back().last;
}

}  // namespace deadRising
