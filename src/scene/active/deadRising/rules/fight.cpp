/*
 * Turns answers and pushes about one zombie into the state of a fight, and works out what a kill
 * gives and shows. An answer replaces the hit points and the killer, while a push also updates one
 * attacker's row in the damage ranking. After a kill, dispatchGain changes the held count first,
 * and its result is what killShown needs to choose icon and cap line.
 */
#include "scene/active/deadRising/rules/fight.hpp"

#include <algorithm>

#include "util/tablelib.hpp"

namespace deadRising {

DamageRow DamageRow::from(const Value& row) {
  return {row[1].text(), {row[2].integer(), row[3].integer()}, row[4].asInt(), row[5].integer()};
}

void ZombieFight::takeZombie(const Value& npc) {
  hpLeft = npc[1].number();
  hpFull = npc[2].number();
  killer = {npc[3].integer(), npc[4].integer()};
  killerAlliance = npc[5].text();
  killerName = npc[6].text();
  grantsDispatch = npc[7].integer() == 1;
}

void ZombieFight::takePush(const Value& push) {
  hpLeft = push["Blood"].number();
  hpFull = push["MaxBlood"].number();
  const PlayerKey attacker{push["AttackUserID"].integer(), push["GroupAreaType"].integer()};
  const std::string name = push["AttackNickName"].text();
  // Both the status and the empty hit points are needed to name a killer; otherwise the killer and
  // award already stored stay.
  if (push["NpcStatus"].asInt() == 4 && hpLeft <= 0) {
    killer = attacker;
    killerName = name;
    grantsDispatch = push["IsGetPutTimes"].flag();
    const Value& reward = push["KillReward"];
    // The reward may come as a table or as JSON text, so both forms are accepted.
    killAward = Award::listFrom(reward.isTable() ? reward : Value::fromJson(reward.text()));
  }
  const auto row = std::ranges::find_if(
      damageRank, [&](const DamageRow& seen) { return seen.key == attacker && seen.name == name; });
  if (row != damageRank.end()) {
    // The pushed damage replaces the row's figure and is not added to it.
    row->honorID = push["HonorID"].asInt();
    row->damage = push["AttackBlood"].integer();
  } else {
    damageRank.push_back({name, attacker, push["HonorID"].asInt(), push["AttackBlood"].integer()});
  }
  tablelib::bubbleSort(damageRank,
                       [](const DamageRow& a, const DamageRow& b) { return a.damage > b.damage; });
}

std::vector<boss::ServantDay> servantDaysFrom(const Value& rows) {
  std::vector<boss::ServantDay> days;
  for (const Value& row : rows) {
    const int fights = row[2].asInt(), mark = row[3].asInt();
    // Spent only when fights and mark agree: 1 and 1, or 2 and 2. Two fights with mark 1 leave the
    // servant free to fight.
    days.push_back({row[1].asInt(), fights, (fights == 1 && mark == 1) || (fights == 2 && mark == 2)});
  }
  return days;
}

// With a cap of 3, holding 1 gives gained, holding 2 gives capReached, and holding 3 gives atCap
// with the count unchanged.
DispatchGain dispatchGain(int64_t& held, int64_t cap) {
  if (held >= cap) return DispatchGain::atCap;
  ++held;
  return held == cap ? DispatchGain::capReached : DispatchGain::gained;
}

KillShown killShown(const ZombieFight& fight, int kind, const std::string& kindName, int activeType,
                    DispatchGain gain) {
  KillShown shown{fight.killAward, {}};
  if (!fight.grantsDispatch) return shown;
  if (gain == DispatchGain::gained || gain == DispatchGain::capReached)
    shown.awards.insert(shown.awards.begin(),
                        {.kind = Award::Kind::zombie, .id = kind, .subID = activeType, .amount = 1});
  if (gain == DispatchGain::capReached || gain == DispatchGain::atCap)
    shown.capLine = kindName + "持有数量已达上限！";
  return shown;
}

// Takes no account of the cap, so the icon appears whenever the kill grants a dispatch, unlike in
// killShown.
Awards killBoardAwards(const ZombieFight& fight, int kind, int activeType) {
  Awards awards = fight.killAward;
  if (fight.grantsDispatch)
    awards.insert(awards.begin(),
                  {.kind = Award::Kind::zombie, .id = kind, .subID = activeType, .amount = 1});
  return awards;
}

}  // namespace deadRising
