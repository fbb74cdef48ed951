/*
 * Answers the requests of a contest in which players spend pay on recruiting generals, shoot
 * generals out of rivals' armies and are ranked by the power of what they hold. Handlers fetch the
 * account's race for the requested theme through `worldOf` and work on it in place, so changes
 * last into the next request. The ranking is not stored but computed from the armies, and has to
 * be taken again after an army changes. Conditions are checked before anything is paid or spent,
 * since a refusal leaves the handler at once and undoes nothing.
 */
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "server/calendar.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/raiseArmy/world.hpp"
#include "server/shared/awards.hpp"
#include "server/tables.hpp"

namespace server::raiseArmy {
namespace {

// `world.cpp` writes the same name out for its own dates; the two must agree, or the checks here
// and the growth there would follow different calendars.
constexpr const char* calendar = "raiseArmy";

// A snapshot of the ladder; `own` counts from 1 and is 0 while the player is not on it.
struct Ranked {
  std::vector<Standing> ranks;
  int own = 0;
};

Ranked rankedOf(Call& call, const World& world) {
  Ranked ranked{standings(call, world)};
  ranked.own = placeOf(ranked.ranks, call.account.userID, world.ownArea);
  return ranked;
}

void requireVoucher(Call& call, const World& world) {
  if (!contest::holdsVoucher(call.account, world.theme)) refuse("大人未拥有凭证，无法参与本次活动");
  if (!times(calendar).isRunning()) refuse("活动已结束");
}

Value standingFields(const Ranked& ranked) {
  return {{"myRank", Value::list({rankCell(ranked.own)})},
          {"rankLength", Value::list({int(ranked.ranks.size())})}};
}

// The ladder's need for a mission, as the client's configuration gives it.
std::optional<std::pair<int64_t, int64_t>> missionOf(int theme, int missionID) {
  // Sums what the earlier stages need, so the stages must be listed in ascending order. With
  // missions 1 to 10 at 100 each and a next stage from 11 at 200 each, mission 12 needs 1000 + 2 *
  // 200 = 1400.
  int64_t base = 0;
  for (const Value& stage : findRow("raiseArmyMissionConfig", "areaID", theme)["areaDetail"]) {
    const int first = stage["missionMinID"].asInt(), last = stage["missionBigID"].asInt();
    const int64_t increase = stage["increase"].integer();
    // A last mission of -1 leaves the stage open-ended.
    if (missionID >= first && (last == -1 || missionID <= last))
      return std::pair{base + increase * (missionID - first + 1), stage["rewardScore"].integer()};
    base += (int64_t(last) - first + 1) * increase;
  }
  return std::nullopt;
}

// Finds the stage by the same bounds as `missionOf`; 0 when no stage covers the mission, as after
// the last one is claimed.
int stageOf(int theme, int missionID) {
  for (const Value& stage : findRow("raiseArmyMissionConfig", "areaID", theme)["areaDetail"]) {
    const int last = stage["missionBigID"].asInt();
    if (missionID >= stage["missionMinID"].asInt() && (last == -1 || missionID <= last))
      return stage["missionDC"].asInt();
  }
  return 0;
}

// The same comparison as in `claimMission`, so the mark shown on entering agrees with what can be
// claimed.
bool isMissionReady(const World& world) {
  const auto mission = missionOf(world.theme, world.race.missionID);
  return mission && mission->first <= growthOf(world.theme);
}

Value enter(Call& call) {
  World world = worldOf(call);
  const Ranked ranked = rankedOf(call, world);
  Race& race = world.race;
  // Reported on one entry and then cleared. The pay itself is not changed here.
  const int64_t credited = std::exchange(race.credited, 0);
  const Value info =
      Value::list({growthOf(world.theme), race.pay, race.hasUnread ? 1 : 0, armyRows(race.army),
                   isMissionReady(world) ? 1 : 0, 500, 0, credited, attackWidth, 60});
  const std::vector<int64_t> areas = contest::configOf(world.theme)["areaList"].integers();
  return Value{{"info", info},
               {"myRank", Value::list({rankCell(ranked.own), powerOf(world.theme, race.army)})},
               {"areaRank", areaRows(ranked.ranks, areas)},
               {"rank", personalRows(ranked.ranks)},
               {"notice", Value::listOf(race.notices)}};
}

Value commander(Call& call) {
  const World world = worldOf(call);
  const int id = world.race.missionID;
  return {{"info", Value::list({world.race.nextRecruit, stageOf(world.theme, id), id})}};
}

// Pays one mission and moves on to the next, so growth that covers several missions takes several
// claims. The answer already describes the next mission.
Value claimMission(Call& call) {
  World world = worldOf(call);
  requireVoucher(call, world);
  const auto mission = missionOf(world.theme, world.race.missionID);
  if (!mission) refuse("军饷任务已全部完成");
  if (mission->first > growthOf(world.theme)) refuse("任务尚未完成");
  world.race.pay += mission->second;
  const int id = ++world.race.missionID;
  return {{"info", Value::list({world.race.pay, stageOf(world.theme, id), id})}};
}

// Draws one or fifty generals for pay. The cost is taken for the whole count up front, so a
// fifty-draw with too little pay is refused instead of being cut short.
Value recruit(Call& call) {
  World world = worldOf(call);
  Race& race = world.race;
  requireVoucher(call, world);
  const bool isFifty = call["isOneKey"].asInt() == 1;
  if (isFifty && isNearTheEnd(1)) refuse("活动即将结束，无法五十连招");
  if (now() < race.nextRecruit) refuse("招募冷却中，请稍后再试");
  const int count = isFifty ? 50 : 1;
  const int64_t cost = baseConfig(4).integer() * count;
  if (race.pay < cost) refuse("当前军饷数量不足无法招募将领！");
  race.pay -= cost;
  // The weights of generals 1 to 7 must add up to 100, the bound of the roll, or the loop below
  // could run past the end of the array. A roll of 57 leaves 27 after the first weight and 7 after
  // the second, which is below 15, so it gives general 3.
  static constexpr std::array<int, 7> weights{30, 20, 15, 12, 8, 3, 12};
  std::map<int, int64_t> drawn;
  std::vector<int> order;
  for (int at = 0; at < count; ++at) {
    int64_t roll = draw(race, 100);
    int id = 1;
    while (roll >= weights[id - 1]) roll -= weights[id++ - 1];
    // Remembers each general at its first draw, so the rows come in the order drawn and not by id.
    if (drawn[id]++ == 0) order.push_back(id);
    ++race.army[id];
  }
  Value rows = Value::list();
  for (const int id : order) rows.push(Value::list({id, drawn[id]}));
  // The fifty-draw has its own cooldown entry.
  race.nextRecruit = now() + baseConfig(isFifty ? 3 : 2).integer();
  return {{"info", Value::list({rows, race.pay})}};
}

Value targetRow(const Fighter& fighter, int place, int64_t power) {
  return Value::list({fighter.area, fighter.userID, fighter.name, fighter.figureID, fighter.officeLV, 0, 0,
                      rankCell(place), power});
}

// Offers up to ten rivals near the player's place, walking down from the top, so the better placed
// come first when more than ten are in reach.
Value recommend(Call& call) {
  const World world = worldOf(call);
  const Ranked ranked = rankedOf(call, world);
  // A player without a place is treated as standing last.
  const int own = ranked.own > 0 ? ranked.own : int(ranked.ranks.size());
  Value rows = Value::list();
  for (size_t at = 0; at < ranked.ranks.size() && rows.size() < 10; ++at) {
    const Standing& standing = ranked.ranks[at];
    // The same reach as in `isWithinRange`, so an offered target can be shot at with an ordinary
    // cannon while the ladder stays as it is.
    if (standing.isOwn || std::abs(int(at) + 1 - own) > attackWidth / 2) continue;
    rows.push(targetRow(world.race.rivals.at(standing.userID), int(at) + 1, standing.power));
  }
  return Value{{"info", rows}}.merge(standingFields(ranked));
}

// Returns the fighter held in the race, not a copy, because `attack` takes generals out of it. The
// id alone is not enough: the server must match too.
Fighter& targetOf(Call& call, World& world) {
  const int64_t userID = call["targetUserID"].integer(), area = call["targetAreaType"].integer();
  if (userID == call.account.userID && area == world.ownArea) refuse("无法查询自己");
  const auto found = world.race.rivals.find(userID);
  if (found == world.race.rivals.end() || found->second.area != area) refuse("查无此玩家，请确认区服与编号");
  return found->second;
}

Value query(Call& call) {
  World world = worldOf(call);
  const Fighter& target = targetOf(call, world);
  const Ranked ranked = rankedOf(call, world);
  // A target without power is not on the ladder; its place is 0 and is shown as the cell for the
  // unranked.
  const int place = placeOf(ranked.ranks, target.userID, target.area);
  return Value{{"info", Value::list({rankCell(place), target.name, powerOf(world.theme, target.army),
                                     target.figureID, target.officeLV, 0, 0})}}
      .merge(standingFields(ranked));
}

Value attackView(Call& call) {
  World world = worldOf(call);
  const Fighter& target = targetOf(call, world);
  const Ranked ranked = rankedOf(call, world);
  const int place = placeOf(ranked.ranks, target.userID, target.area);
  return Value{{"info", armyRows(target.army)},
               {"enemy", Value::list({rankCell(place), target.figureID, target.officeLV, 0, 0})}}
      .merge(standingFields(ranked));
}

// Whoever is not on the ladder counts as last, for both sides: on a ladder of 60, an unranked
// player and a target at 58 are two places apart.
bool isWithinRange(const Ranked& ranked, int targetPlace) {
  const int length = int(ranked.ranks.size());
  const int own = ranked.own > 0 ? ranked.own : length, target = targetPlace > 0 ? targetPlace : length;
  return std::abs(own - target) <= attackWidth / 2;
}

// The generals that a shot can knock out, weighted by their counts.
int pickGeneral(Race& race, const Army& army) {
  // Cannons are left out, so they can never be knocked out.
  int64_t total = 0;
  for (int id = 1; id < cannon; ++id) total += army[id];
  // With counts 3, 0 and 2, a roll of 3 passes general 1, cannot stop at the empty general 2 and
  // gives general 3. When no general is left the roll is 0, no count exceeds it, and the result is
  // 0.
  int64_t roll = draw(race, total);
  for (int id = 1; id < cannon; ++id) {
    if (roll < army[id]) return id;
    roll -= army[id];
  }
  return 0;
}

// Decides whether the shot goes ahead: 1 fires, 2 is an ordinary shot out of reach, 3 warns that a
// special shot is spent on a target within ordinary reach, 4 is a target without power. Only a
// special shot within reach touches the remembered target, and a warning about another target
// makes the first one due again.
int fightStatOf(Call& call, const World& world, const Fighter& target, const Ranked& ranked) {
  const bool isSpecial = call["fightType"].asInt() == 1;
  const bool isWithin = isWithinRange(ranked, placeOf(ranked.ranks, target.userID, target.area));
  if (!isSpecial && !isWithin) return 2;
  // Warned once; the same shot sent again goes ahead.
  if (isSpecial && isWithin && std::exchange(world.race.warnedTarget, target.userID) != target.userID)
    return 3;
  if (powerOf(world.theme, target.army) == 0) return 4;
  return 1;
}

// Fires one shot or a volley at a rival. Refusals are for requests that cannot be made at all; a
// shot held back by `fightStatOf` is still answered in full, with no hits, nothing spent and no
// cooldown.
Value attack(Call& call) {
  World world = worldOf(call);
  Race& race = world.race;
  requireVoucher(call, world);
  Fighter& target = targetOf(call, world);
  if (target.area == world.ownArea) refuse("无法攻击本服玩家");
  const bool isFive = call["isOneKey"].asInt() == 1, isSpecial = call["fightType"].asInt() == 1;
  if (isFive && isNearTheEnd(5)) refuse("活动即将结束，无法五连攻击");
  if (now() < race.nextShot) refuse("炮台冷却中，请稍后再试");
  // A reference to whichever store the shot uses, so the check and the spending below work on the
  // same count: special cannons are props of the account, ordinary ones belong to the race's army.
  int64_t& ammunition = isSpecial ? call.account.props[specialCannon] : race.army[cannon];
  if (ammunition < 1) refuse(isSpecial ? "神威大炮数量不足" : "炮的数量不足，请先招募");
  // Five at once fires what is held, up to five.
  const int shots = isFive ? int(std::min<int64_t>(ammunition, 5)) : 1;
  // Judged once, on the ladder before the volley; shots that move the target's place do not stop
  // the rest.
  const int stat = fightStatOf(call, world, target, rankedOf(call, world));
  Value hits = Value::list();
  if (stat == 1) {
    // Paid for the whole volley, misses included.
    ammunition -= shots;
    int64_t knocked = 0;
    for (int at = 0; at < shots; ++at) {
      // A roll below 75 of 100 hits. If the volley has already taken the target's last general,
      // the shot counts as a miss.
      const int id = draw(race, 100) < 75 ? pickGeneral(race, target.army) : 0;
      hits.push(Value::list({id > 0 ? 1 : 0, id}));
      if (id == 0) continue;
      // The general changes sides, so one hit moves both powers on the ladder.
      --target.army[id];
      ++race.army[id];
      Army one{};
      one[id] = 1;
      knocked += powerOf(world.theme, one);
    }
    // Counts the power knocked out by the whole volley: five hits worth 100 each earn a notice,
    // four do not.
    if (knocked >= 500) {
      race.notices.push_back(Value::list({call.account.nickName, world.ownArea, call.account.userID, 0,
                                          target.name, target.area, target.userID, knocked, now()}));
    }
    // One shot and a volley of five cost the same cooldown.
    race.nextShot = now() + baseConfig(2).integer();
  }
  // Taken again because the armies have changed since the first ranking.
  const Ranked after = rankedOf(call, world);
  return Value{{"info", hits},
               {"enemyArmy", armyRows(target.army)},
               {"enemyRank", Value::list({rankCell(placeOf(after.ranks, target.userID, target.area))})},
               {"fightStat", Value::list({stat})}}
      .merge(standingFields(after));
}

Value defences(Call& call) {
  World world = worldOf(call);
  // Looking at the defences clears the unread mark that `enter` reports.
  world.race.hasUnread = false;
  const Ranked ranked = rankedOf(call, world);
  Value enemies = Value::list();
  for (const Value& defend : world.race.defends) {
    // Positions in a `Value` list count from 1: 3 is the time, 4 the general lost and 5 the
    // attacker's id. The attacker must be among the rivals, since `at` throws otherwise.
    const Fighter& from = world.race.rivals.at(defend[5].integer());
    const int place = placeOf(ranked.ranks, from.userID, from.area);
    Army knocked{};
    // General 0 stands for a shot that missed; the army stays empty and its power is 0.
    if (const int id = defend[4].asInt(); id >= 1 && id <= cannon) knocked[id] = 1;
    enemies.push(Value::list({from.name, from.area, defend[3], rankCell(place),
                              powerOf(world.theme, from.army), from.userID, powerOf(world.theme, knocked)}));
  }
  return Value{{"defend", Value::listOf(world.race.defends)}, {"enemy", enemies}}.merge(
      standingFields(ranked));
}

Value rankDetail(Call& call) {
  World world = worldOf(call);
  const Ranked ranked = rankedOf(call, world);
  Value answer{{"rank", personalRows(ranked.ranks)},
               {"myRank", Value::list({rankCell(ranked.own), powerOf(world.theme, world.race.army)})},
               {"areaRank", areaRows(ranked.ranks, contest::configOf(world.theme)["areaList"].integers())}};
  // `TopInfo` is left out while nobody is ranked.
  if (!ranked.ranks.empty()) {
    const Standing& top = ranked.ranks.front();
    answer.set("TopInfo", Value::list({top.area, top.userID, top.name}));
  }
  return answer;
}

// The own server's place among the theme's servers, as the rank lists give it.
int areaPlaceOf(const World& world, const Ranked& ranked) {
  const std::vector<int64_t> areas = contest::configOf(world.theme)["areaList"].integers();
  const auto powerOfArea = [&](int64_t area) {
    int64_t power = 0;
    for (const Standing& standing : ranked.ranks) power += standing.area == area ? standing.power : 0;
    return power;
  };
  const int64_t own = powerOfArea(world.ownArea);
  int place = 1;
  // Counts the servers that are strictly stronger, so equal ones share a place: with 900 against
  // 1200, 900 and 400 the own server is second.
  for (const int64_t area : areas) place += area != world.ownArea && powerOfArea(area) > own ? 1 : 0;
  return place;
}

// Pays one of three awards. The server's award needs neither voucher nor place, the other two need
// both; the award for joining still goes by the server's place, not the player's.
Value claimRank(Call& call) {
  World world = worldOf(call);
  const Ranked ranked = rankedOf(call, world);
  const int slot = call["rewardType"].asInt(), areaPlace = areaPlaceOf(world, ranked);
  const bool holds = contest::holdsVoucher(call.account, world.theme);
  Value reward;
  if (slot == contest::areaAward) {
    reward = contest::rewardOf("multiAreaRankAward", world.theme, areaPlace);
  } else if (slot == contest::personalAward && holds && ranked.own > 0) {
    reward = contest::rewardOf("multiPerRankAward", world.theme, ranked.own);
  } else if (slot == contest::joinAward && holds && ranked.own > 0) {
    reward = contest::rewardOf("multiJoinRankAward", world.theme, areaPlace);
  }
  // Catches an unknown slot, a missing condition and a place for which no reward was found.
  if (reward.isAbsent()) refuse("大人未达到领奖条件");
  std::set<int>& claimed = contest::entryOf(call.account, world.theme).claimed;
  bool isClaimed = claimed.contains(slot);
  const Value paid = payOnce(call.account, times(calendar), isClaimed, reward);
  // Marked only once `payOnce` has returned, so an exception there leaves the award open.
  claimed.insert(slot);
  return {{"info", paid}};
}

Value notices(Call& call) {
  World world = worldOf(call);
  const Ranked ranked = rankedOf(call, world);
  Value rows = Value::list();
  for (Value row : world.race.notices) {
    // Appends the attacker's present place as a tenth entry, looked up by the id at 3 and the
    // server at 2.
    row.set(10, rankCell(placeOf(ranked.ranks, row[3].integer(), row[2].integer())));
    rows.push(row);
  }
  Value answer = Value{{"notice", rows}}.merge(standingFields(ranked));
  // New notices are added at the end, so the last row is the latest; positions count from 1, which
  // makes the size its index.
  if (!rows.empty()) answer.set("extra", rows[rows.size()]);
  return answer;
}

Value areaPlayers(Call& call) {
  // Its `areaType` is the server asked about.
  const World world = worldOf(call, false);
  return {{"rank", personalRows(rankedOf(call, world).ranks, call["areaType"].integer())}};
}

const Registered<Handler> handlers[] = {
    {"200000_GC", {enter}},       {"200001_GC", {commander}}, {"200002_GC", {claimMission}},
    {"200003_GC", {recruit}},     {"200004_GC", {recommend}}, {"200005_GC", {query}},
    {"200006_GC", {attackView}},  {"200007_GC", {attack}},    {"200008_GC", {defences}},
    {"200009_GC", {rankDetail}},  {"200010_GC", {claimRank}}, {"200011_GC", {notices}},
    {"200012_GC", {areaPlayers}},
};

// The second number is the theme, and the four share all handlers above. `worldOf` accepts just
// 240 to 243, so a further theme needs its range widened as well.
const Registered<Activity> activities[] = {
    {"raiseArmy240", {contest::crossServerType, 240, "征兵·势力", {}, calendar}},
    {"raiseArmy241", {contest::crossServerType, 241, "征兵·亲密", {}, calendar}},
    {"raiseArmy242", {contest::crossServerType, 242, "征兵·资质", {}, calendar}},
    {"raiseArmy243", {contest::crossServerType, 243, "征兵·魅力", {}, calendar}},
};

}  // namespace
}  // namespace server::raiseArmy
