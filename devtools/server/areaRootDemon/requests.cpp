/*
 * Answers the requests of one day's hunt: exploring, striking enemies, opening chests, spending
 * points and reading the rankings. Each handler takes the player's Pool from the account, changes
 * it in place and builds its answer from the changed state. Exploring or joining a fight sets
 * `pending`, and the strike that follows goes to that encounter without naming it. Strikes and
 * kills raise both the ranking score and the shop's points. The request's code reaches the
 * handlers too, since its suffix decides the shape of some answers and which of two activities is
 * meant.
 */
#include "server/areaRootDemon/pool.hpp"
#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/tables.hpp"

namespace server::areaRootDemon {
namespace {

constexpr const char* calendar = "areaRootDemon";
constexpr int charmPercent = 5, restoreProp = 71;
constexpr ShopTables shopTables{"areaDemonShop", "areaDemonExchange", 1, 20};
// `poolCap` is only reported to the client here; nothing in these handlers enforces it.
// `firstRival` is the base of the made-up ids, to which a fight adds the entry's index and the
// ranking adds the place.
constexpr int64_t poolCap = 20, coolDown = 30 * 60, rivalCount = 50, firstRival = 32000;
constexpr int scoreValue = 80, pointsValue = 81;

// The qualified name is needed, because an unqualified call would find this overload and hide the
// outer one.
Pool& poolOf(Call& call) { return areaRootDemon::poolOf(call.account, call.ownArea()); }

// Refuses before aStart and from aEnd on. Callers run it before they touch the pool, and the code
// after a `refuse` relies on it not returning.
void refuseOutsideHours() {
  if (!times(calendar).isRunning()) refuse("活动时间已结束");
}

// One row per servant, in ascending order of id. The count and the flag are separate because a
// restored servant keeps a count of 1 while the flag goes back to 0.
Value fightRows(Pool& pool) {
  Value rows = Value::list();
  for (const auto& [servantID, fights] : pool.fights) {
    rows.push(Value::list({servantID, fights, pool.spent.contains(servantID) ? 1 : 0}));
  }
  return rows;
}

// There is no timer: the wait is settled whenever a request looks. Despite its name,
// `nextExploreAt` holds the moment of the last exploration or regain, so with the last one at
// second 1000 the next comes at 2800. However long the wait, only one is regained, and none while
// some are left.
void regainExplore(Pool& pool) {
  if (pool.explores <= 0 && now() >= pool.nextExploreAt + coolDown) {
    pool.explores = 1;
    pool.nextExploreAt = now();
  }
}

// Reading the info can change the pool, since a due exploration is credited first. Indexes are
// dealt from 1, so a `pending` of 0 means no encounter and gives two zeros.
Value exploreInfo(Pool& pool) {
  regainExplore(pool);
  const Entry* pending = pool.find(pool.pending);
  return Value::list({pool.explores, pool.nextExploreAt, pool.boughtExplores, pool.aliveCount(), poolCap,
                      pending ? pending->index : 0, pending ? pending->npcID : 0});
}

Value main(Call& call) {
  Pool& pool = poolOf(call);
  return {{"info", Value::list({30, 0, pool.shop.charms, Value::list({18, 1, charmPercent})})},
          {"refresh", Value::fromJson("[[0, 10, 3], [10, 30, 4], [30, 100, 5]]")}};
}

Value shop(Call& call) {
  const EventShop& shop = poolOf(call).shop;
  // The _RC client reads the gold between points and charms; the other one gets no gold here.
  const Value info = call.code == "070101_RC" ? Value::list({shop.points, call.account.gold(), shop.charms})
                                              : Value::list({shop.points, shop.charms});
  return withCounts({{"info", info}}, shop);
}

Value buy(Call& call) {
  refuseOutsideHours();
  return buyPack(call, poolOf(call).shop, shopTables);
}

// Unlike `buy`, this handler does not look at the dates itself.
Value exchange(Call& call) { return exchangePoints(call, poolOf(call).shop, shopTables); }

Value enterFight(Call& call) {
  Pool& pool = poolOf(call);
  // Type 2 lets go of the encounter before the info is built, so the answer already shows none.
  // The entry stays in the pool and can be joined again by its index.
  if (call["intoType"].asInt() == 2) pool.pending = 0;
  return {{"info", exploreInfo(pool)}, {"tNotice", pool.notices}, {"npc", pool.remainingRows()}};
}

Value explore(Call& call) {
  refuseOutsideHours();
  Pool& pool = poolOf(call);
  // Must come before the check below, or a player whose wait is over would be refused.
  regainExplore(pool);
  if (pool.explores <= 0) refuse("探索次数不足");
  Entry* found = pool.draw(call.account.nickName, call.ownArea());
  Value npc = Value::list({0, 0, 0});
  // An empty draw costs nothing: the count and the time stay as they were and the client gets
  // three zeros.
  if (found) {
    --pool.explores;
    // Each exploration restarts the wait, so it runs from the last one and not from the first.
    pool.nextExploreAt = now();
    pool.pending = found->index;
    // 1 marks an enemy and 2 a chest. Kinds up to 7 are enemies, so npcID 8 is sent as a 2.
    npc = Value::list({found->isEnemy() ? 1 : 2, found->npcID, found->index});
  }
  return {{"npc", npc}, {"info", exploreInfo(pool)}};
}

Value buyExplore(Call& call) {
  refuseOutsideHours();
  Pool& pool = poolOf(call);
  // Priced from the count before it is raised: the first costs 10, the second 20, the third 30.
  call.account.pay(Award::gold((pool.boughtExplores + 1) * 10));
  ++pool.boughtExplores;
  ++pool.explores;
  Value info = exploreInfo(pool);
  Value answer{{"tNotice", pool.notices}, {"npc", pool.remainingRows()}};
  // One client wants the gold at the end of `info`, the other in a field of its own.
  if (call.code == "070106_RC") {
    info.push(call.account.gold());
  } else {
    answer.set("gold", Value::list({call.account.gold()}));
  }
  return answer.set("info", info);
}

void notify(Pool& pool, Call& call, int npcID, const Value& awards) {
  pool.notices.push(Value::list({call.account.nickName, 0, npcID, awards, call.ownArea()}));
}

Value openChest(Call& call) {
  refuseOutsideHours();
  Pool& pool = poolOf(call);
  // The chest is named by the request and need not be the pending one.
  Entry* chest = pool.find(call["npcIndex"].asInt());
  if (!chest || chest->isEnemy()) refuse("宝箱不存在");
  Value reward = Value::list();
  std::string refusal;
  // A chest already opened is no refusal: the request succeeds with an empty reward and a message,
  // so the client still gets the fresh pool.
  if (chest->isTaken) {
    refusal = "该宝箱已被" + chest->taker + "开启";
  } else {
    const int key = findRow("areaDemonNPC", "npcID", chest->npcID)["npcOpen"].asInt();
    call.account.pay(Award::prop(key));
    reward = call.account.grant(findRow("areaDemonKillAward", "npcID", chest->npcID)["killAward"]);
    chest->isTaken = true;
    chest->taker = call.account.nickName;
    chest->takerArea = call.ownArea();
    chest->awards = reward;
    chest->orderKey = now();
    notify(pool, call, chest->npcID, reward);
  }
  // Done in both cases, so that a chest someone else has opened does not stay pending.
  if (pool.pending == chest->index) pool.pending = 0;
  return {{"reward", reward},
          {"open", Value::list({refusal})},
          {"info", exploreInfo(pool)},
          {"tNotice", pool.notices},
          {"npc", pool.remainingRows()}};
}

// The client reads `info` by position: kill flag, awards, score, damage, then the enemies left
// after the strike. Calls without a strike pass zeros.
Value fightAnswer(Pool& pool, const Entry& entry, bool isMyKill, const Value& pays, int64_t score,
                  int64_t damage) {
  return {{"info", Value::list({0, 0, 0, isMyKill ? 1 : 0, pays, score, damage, pool.aliveCount()})},
          {"npc", entry.npcRow()},
          {"servant", fightRows(pool)},
          {"damage", entry.damageRows()}};
}

// A killed enemy is still returned, so callers have to look at `isTaken` themselves.
Entry& enemyOf(Pool& pool, int index) {
  Entry* entry = pool.find(index);
  if (!entry || !entry->isEnemy()) refuse("敌人不存在");
  return *entry;
}

// Players of other servers strike now and then.
void othersStrike(Entry& entry) {
  // Joins are counted only while the enemy lives, and every third one brings a blow.
  if (entry.isTaken || ++entry.joins % 3 != 0) return;
  // A sixtieth of the full health, but at least 1 is left, so rivals never make the kill. With
  // 600000 full and 4000 left the blow is 3999 and not 10000; with 1 left it is 0 and nothing
  // happens.
  const int64_t blow = std::min(entry.hpLeft - 1, entry.hpFull / 60);
  if (blow <= 0) return;
  entry.hpLeft -= blow;
  // The id depends on the entry alone, so later blows add to the same row instead of making new
  // ones.
  const int64_t rival = firstRival + entry.index;
  for (Damage& row : entry.damage) {
    if (row.userID == rival) return void(row.damage += blow);
  }
  entry.damage.push_back({rival, 7, playerName(rival), blow});
}

Value joinFight(Call& call) {
  Pool& pool = poolOf(call);
  Entry& entry = enemyOf(pool, call["npcIndex"].asInt());
  othersStrike(entry);
  // `startFight` takes its enemy from here. Joining a killed one clears it, so no strike can
  // follow.
  pool.pending = entry.isTaken ? 0 : entry.index;
  return fightAnswer(pool, entry, false, Value::list(), 0, 0);
}

Value startFight(Call& call) {
  refuseOutsideHours();
  Pool& pool = poolOf(call);
  // With nothing pending, or a chest pending, this refuses.
  Entry& entry = enemyOf(pool, pool.pending);
  const int servantID = call["servantID"].asInt();
  if (pool.spent.contains(servantID)) refuse("该门客今日已出战");
  // Returns before the servant is marked, so meeting a dead enemy does not use him up.
  if (entry.isTaken) return fightAnswer(pool, entry, false, Value::list(), 0, 0);
  ++pool.fights[servantID];
  pool.spent.insert(servantID);
  // Capped at the health left, so that it ends at exactly 0. A sent power of 40000000 gives
  // 100000; without one, servant 12 gives 720000.
  const int64_t damage =
      std::min(entry.hpLeft, call.fields.has("power") ? call["power"].integer() / 400
                                                      : 600'000 + int64_t{servantID} * 10'000);
  entry.hpLeft -= damage;
  // 100000 damage scores 120; even the weakest strike scores 20.
  const int64_t score = damage / 1000 + 20;
  pool.score += score;
  pool.shop.points += score;
  bool found = false;
  for (Damage& row : entry.damage) {
    if (row.userID == call.account.userID) row.damage += damage, found = true;
  }
  if (!found) entry.damage.push_back({call.account.userID, call.ownArea(), call.account.nickName, damage});
  Value pays = Value::list();
  if (entry.hpLeft <= 0) {
    const int64_t bonus = entry.npcID == empressID ? 5000 : 300;
    const Value& prop = findRow("areaDemonKillAward", "npcID", entry.npcID)["killAward"];
    // These two rows put the bonus into the award list; the pool's own totals are raised by hand
    // below.
    Value list =
        Value::list({Value::list({1, scoreValue, 0, bonus}), Value::list({1, pointsValue, 0, bonus})});
    if (prop.has(1) && prop[1][1].asInt() == 2) list.push(prop[1]);
    pays = call.account.grant(list);
    pool.score += bonus;
    pool.shop.points += bonus;
    entry.isTaken = true;
    entry.taker = call.account.nickName;
    entry.takerArea = call.ownArea();
    entry.awards = pays;
    entry.orderKey = now();
    // Cleared only by the kill; until then the next servant strikes the same enemy.
    pool.pending = 0;
    notify(pool, call, entry.npcID, pays);
  }
  // An enemy killed earlier has already returned above, so `isTaken` here means killed by this
  // strike.
  return fightAnswer(pool, entry, entry.isTaken, pays, score, damage);
}

Value restore(Call& call) {
  Pool& pool = poolOf(call);
  const int servantID = call["servantID"].asInt();
  // Exactly one fight, so a servant is restored at most once: after his second fight the count is
  // 2 and this refuses.
  if (pool.fights[servantID] != 1 || !pool.spent.contains(servantID)) refuse("该门客无需恢复");
  call.account.pay(Award::prop(restoreProp));
  // The second fight counts when it is fought; a restored servant has still fought once.
  pool.spent.erase(servantID);
  return Value::record();
}

int smallTypeOf(Call& call) { return call.code.ends_with("_RC") ? 401 : 413; }

// A player who takes part and has scored stands fifth, as the shared claim pays.
Value ownPersonal(Call& call, Pool& pool) {
  // The text instead of a number is what `rankList` later recognises as unranked.
  if (!contest::holdsVoucher(call.account, smallTypeOf(call)) || pool.score <= 0)
    return Value::list({"10000+", pool.score});
  return Value::list({contest::ownPlace, pool.score});
}

// Steps of 730 around the player's own place, never under 10. With a score of 1000 the place above
// has 1730, the one below 270, and the next 10.
int64_t rivalScore(const Pool& pool, int place) {
  return std::max<int64_t>(10, pool.score + (contest::ownPlace - place) * 730);
}

Value awardList(Call& call) {
  Pool& pool = poolOf(call);
  const std::vector<int64_t> areas = contest::rankedAreas(smallTypeOf(call), call.ownArea());
  // If the own area is not in the list, this is its end and the place sent is one past the last.
  const auto at = std::find(areas.begin(), areas.end(), call.ownArea());
  return {{"myrank", ownPersonal(call, pool)},
          {"arearank", Value::list({int(at - areas.begin()) + 1, 2'400'000 + pool.score})}};
}

Value rankList(Call& call) {
  Pool& pool = poolOf(call);
  const int type = smallTypeOf(call);
  if (call["rankID"].asInt() == 1) {
    const std::vector<int64_t> areas = contest::rankedAreas(type, call.ownArea());
    Value rows = Value::list();
    // Sent in no order; the client ranks them.
    for (size_t place = areas.size(); place >= 1; --place) {
      // Place 1 gets 4000000 and place 3 gets 2000000, so the 2400000 lies between them.
      // `awardList` sends the same sum for the own area, so both must change together.
      const int64_t score = place == 2 ? 2'400'000 + pool.score : 4'000'000 / int64_t(place + 1) * 2;
      rows.push(Value::list({areas[place - 1], score, int64_t(place) * 10}));
    }
    return {{"rank", rows}, {"myRank", Value::list({0, call.ownArea(), 0})}};
  }
  const Value own = ownPersonal(call, pool);
  const bool isRanked = own[1].optionalInteger().has_value();
  Value rows = Value::list();
  for (int place = 1; place <= rivalCount; ++place) {
    // Without a rank, a rival fills this place too, so the list always has its full length.
    if (isRanked && place == contest::ownPlace) {
      rows.push(Value::list({call.ownArea(), call.account.nickName, 0, pool.score, call.account.userID}));
      continue;
    }
    const int64_t id = firstRival + place;
    rows.push(Value::list({1 + place % 12, playerName(id), 0, rivalScore(pool, place), id}));
  }
  return {{"rank", rows}, {"myRank", own}};
}

Value sharedIntel(Call& call) {
  Pool& pool = poolOf(call);
  // Any type other than 2 lists the entries not yet taken.
  const bool wantsTaken = call["scanType"].asInt() == 2;
  Value rows = Value::list();
  for (const Entry& entry : pool.entries) {
    if (entry.isTaken == wantsTaken) rows.push(entry.intelRow());
  }
  return {{"info", rows}};
}

// Each handler serves two codes. The numbers do not always match: 070115 pairs with 170013 and
// 070116 with 170014.
const Registered<Handler> handlers[] = {
    {"070100_RC", {main}},        {"170000_GC", {main}},        {"070101_RC", {shop}},
    {"170001_GC", {shop}},        {"070102_RC", {exchange}},    {"170002_GC", {exchange}},
    {"070103_RC", {buy}},         {"170003_GC", {buy}},         {"070104_RC", {enterFight}},
    {"170004_GC", {enterFight}},  {"070105_RC", {explore}},     {"170005_GC", {explore}},
    {"070106_RC", {buyExplore}},  {"170006_GC", {buyExplore}},  {"070107_RC", {openChest}},
    {"170007_GC", {openChest}},   {"070108_RC", {joinFight}},   {"170008_GC", {joinFight}},
    {"070109_RC", {startFight}},  {"170009_GC", {startFight}},  {"070110_RC", {awardList}},
    {"170010_GC", {awardList}},   {"070111_RC", {rankList}},    {"170011_GC", {rankList}},
    {"070115_RC", {sharedIntel}}, {"170013_GC", {sharedIntel}}, {"070116_RC", {restore}},
    {"170014_GC", {restore}},
};

const Value dailyHours{{"pStart", 10}, {"pEnd", 22}};
// The second names the first one's calendar, so the two move through the phases together.
const Registered<Activity> activities[] = {
    {"areaRootDemon", {contest::crossServerType, 401, "妖后争霸赛", dailyHours}},
    {"newAreaRootDemon", {contest::crossServerType, 413, "妖后争霸赛", dailyHours, calendar}},
};

}  // namespace
}  // namespace server::areaRootDemon
