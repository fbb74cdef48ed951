#include "server/deadRising/config.hpp"

namespace server::deadRising {
namespace {

using namespace ::deadRising;

// {first rank, last rank, awards}; alliance camps put a list code before the awards.
TierRow tierOf(const Value& row, bool hasListCode) {
  const int awardsAt = hasListCode ? 4 : 3;
  return {.first = row[1].asInt(),
          .last = row[2].asInt(),
          .listCode = hasListCode ? row[3].asInt() : 1,
          .awards = Award::listFrom(row[awardsAt])};
}

// {kind, base HP, gate damage, {buff type, percent}, walk minutes, kill score, kill points, dispatch score,
// dispatch points, chance award lists}.
ZombieKind kindOf(const Value& row, double mapLength) {
  const int buff = row[4][1].asInt();
  ZombieKind kind{.kind = row[1].asInt(),
                  .baseHP = row[2].integer(),
                  .gateDamage = row[3].integer(),
                  .buff = buff >= 1 && buff <= buffCount ? Buff(buff) : Buff::none,
                  .buffPercent = row[4][2].number(),
                  .walkSeconds = row[5].integer() * 60,
                  .killScore = row[6].integer(),
                  .killPoints = row[7].integer(),
                  .dispatchScore = row[8].integer(),
                  .dispatchPoints = row[9].integer()};
  for (const Value& awards : row[10]) kind.chanceAwards.push_back(Award::listFrom(awards));
  if (kind.walkSeconds > 0) kind.speed = mapLength / double(kind.walkSeconds);
  return kind;
}

// Nine settings: buff caps {HP, speed, damage}, map cap, free dispatch cap, full gate, sync ticks (-1 for
// pushes), charm percent, map length, leaders counted down, eliminated percent.
OtherConfig otherOf(const Value& cells) {
  OtherConfig other;
  for (int type = 1; type <= buffCount; ++type) other.buffCaps[size_t(type) - 1] = cells[1][type].number();
  other.mapCap = cells[2].integer();
  other.freeCap = cells[3].integer();
  other.fullGateHP = cells[4].integer();
  other.syncTicks = cells[5].integer();
  other.charmPercent = cells[6].number();
  other.mapLength = cells[7].number();
  other.countdownLeaders = cells[8].integer();
  other.eliminatedPercent = cells[9].number();
  return other;
}

// {id, kind, awards, limit (-1 none), price list, price step}.
ShopRow shopRowOf(const Value& row) {
  return {.id = row[1].asInt(),
          .kind = row[2].asInt(),
          .awards = Award::listFrom(row[3]),
          .limit = row[4].integer(),
          .price = Award::from(row[5][1]),
          .priceStep = row[6].integer()};
}

}  // namespace

Config configOf(const Value& answer, bool isArea) {
  Config config;
  for (const Value& row : answer["personReward"]) config.personReward.push_back(tierOf(row, false));
  for (const Value& row : answer["groupReward"]) config.groupReward.push_back(tierOf(row, !isArea));
  config.other = otherOf(answer["otherConfig"]);
  for (const Value& row : answer["npcInfo"]) {
    const ZombieKind kind = kindOf(row, config.other.mapLength);
    if (kind.buff != Buff::none) config.buffAdd[size_t(kind.buff) - 1] = kind.buffPercent;
    config.kinds.push_back(kind);
  }
  for (const Value& row : answer["roundConfig"]) config.waves.push_back(row[1].integer());
  // {id, award, base price, limit}.
  for (const Value& row : answer["exchange"])
    config.exchange.push_back({row[1].asInt(), Award::from(row[2]), row[3].integer(), row[4].integer()});
  // {first exchange, last exchange, percent}.
  for (const Value& row : answer["exchangeAddend"])
    config.exchangeAddend.push_back({row[1].integer(), row[2].integer(), row[3].number()});
  for (const Value& row : answer["shop"]) config.shop.push_back(shopRowOf(row));
  return config;
}

}  // namespace server::deadRising
