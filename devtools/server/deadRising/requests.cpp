/*
 * Plays the server's side of the zombie siege in its alliance and area forms. Each handler takes
 * its state from siegeOf(call), so dispatches, hits on the gate, fights and purchases act on one
 * shared siege. Zombies enter or leave a map through marchAt(...).localHandle, and the resulting
 * diff goes to changed. Dispatch and fight earn score, which the rank lists show, and points,
 * which exchange spends. The objects at the end register the handlers, configurations and
 * activities.
 */
#include <algorithm>

#include "model/boss/rules.hpp"
#include "model/deadRising/shopRules.hpp"
#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/deadRising/world.hpp"
#include "server/shared/awards.hpp"
#include "server/shared/ladder.hpp"
#include "server/tables.hpp"
#include "util/stringUtil.hpp"
#include "util/tablelib.hpp"

namespace server::deadRising {
namespace {

constexpr int restoreToken = 71, ownPlace = 7, listedPlayers = 60;
constexpr int64_t firstRival = 62000;

bool holdsVoucher(Call& call) { return call.account.props[voucherID] > 0; }
void refuseOutsideHours(const char* message = "不在活动时间内") {
  if (!times(calendar).isRunning() || !insideHours()) refuse(message);
}

// The place is 7 for any score above 0, and -1 stands for unranked. playerRank raises the -1 to 0
// for the ladder, while claim compares it with the tiers as it is.
int personalPlace(Call& call, const Siege& siege) {
  return holdsVoucher(call) && siege.score > 0 ? ownPlace : -1;
}

// What a zombie of that kind takes off the camp's gate, its damage buff included.
int64_t gateDamageOn(const Siege& siege, const Camp& camp, int kind) {
  return int64_t(double(siege.config.kind(kind).gateDamage) *
                 (1 + buffOf(camp.map.buffs, Buff::damage) / 100));
}

Value myRank(Call& call, Siege& siege) { return Value::list({personalPlace(call, siege), campPlace(siege)}); }

Value playerRank(Call& call, Siege& siege) {
  Value rows = Value::list();
  const int place = personalPlace(call, siege);
  for (const auto& [at, userID, isOwn] :
       ladder(listedPlayers, std::max(place, 0), call.account.userID, firstRival)) {
    // Rivals above the player score more than the player, those below less.
    const int64_t base = 120000 - at * 1500;
    // Keeps rival scores in step with the places. At place 7 with score 100, place 8 gets
    // min(108000, 99) = 99 and place 6 gets max(111000, 102) = 111000; with score 200000 they get
    // 108000 and 200002.
    int64_t score = siege.score;
    if (!isOwn && place > 0 && at > place)
      score = std::max<int64_t>(0, std::min(base, siege.score - (at - place)));
    else if (!isOwn)
      score = std::max(base, siege.score + 1 + std::max(place - at, 0));
    rows.push(Value::list({isOwn ? call.account.nickName : playerName(userID), userID,
                           isOwn ? call.ownArea() : 1 + userID % 6, score, 0}));
  }
  return rows;
}

// The map's version as the client keeps it; a new one makes it ask again.
std::string mapStamp(const Siege& siege, const Camp& camp) {
  return concat(siege.type, "-", camp.key.area, "-", camp.version);
}

Camp& targetCamp(Call& call, Siege& siege, const char* group, const char* area) {
  Camp* camp = findCamp(siege, {call[group].integer(), call[area].integer()});
  // refuse must not return, since the pointer is used right after it.
  if (!camp) refuse("阵营不存在");
  return *camp;
}

Value awardStates(Call& call) {
  const Siege& siege = siegeOf(call);
  return {{"info", Value::list({Value::list({siege.claimed[0] ? 1 : 0, siege.claimed[1] ? 1 : 0}),
                                Value::list({voucherID})})}};
}

Value enter(Call& call) {
  Siege& siege = siegeOf(call);
  const Camp& own = ownCamp(siege);
  return {{"verNo", concat("deadRising-", siege.type, "-1")},
          {"info", Value::list({holdsVoucher(call) ? 1 : 0, 0, own.name, own.key.userID, own.map.gateHP})},
          {"myRank", myRank(call, siege)}};
}

Value ranking(Call& call) {
  Siege& siege = siegeOf(call);
  const bool settled = now() >= times(calendar).aEnd + times(calendar).computeTime;
  Value answer{{"myRank", myRank(call, siege)}, {"info", Value::list({0, 0})}};
  if (!isArea(siege) && settled) {
    // The leading alliance's MVP has taken the top tier's award by the time the camp award is claimed.
    answer.merge({{"canReceive", Value::list({1})},
                  {"mvpName", Value::list({playerName(firstRival + 3)})},
                  {"firstMvp", Value::list({1, firstRival, playerName(firstRival)})}});
  }
  return answer;
}

Value votes(Call& call) {
  if (isArea(siegeOf(call))) refuse("区服阵营无需投票");
  // Maps 330002_GC to 140007_GC and 330003_GC to 140008_GC. Both target handlers must be
  // registered, because the found pointer is used at once.
  return Registered<Handler>::find(call.code == "330002_GC" ? "140007_GC" : "140008_GC")->answer(call);
}

Value rankList(Call& call) {
  Siege& siege = siegeOf(call);
  const Camp& own = ownCamp(siege);
  const bool isPlayers = call["listType"].asInt(1) == 1;
  return {{"myRank", Value::list({personalPlace(call, siege), campPlace(siege), own.name, siege.score,
                                  own.map.gateHP})},
          {"rankInfo", isPlayers ? playerRank(call, siege) : campRank(siege)}};
}

Value crashDoor(Call& call) {
  Siege& siege = siegeOf(call);
  Camp& camp = targetCamp(call, siege, "groupID", "groupAreaType");
  // Taken before the hits so that fallen runs only on the call in which the camp goes out, not for
  // later hits on it.
  const bool wasOut = camp.isOut();
  Zombies hits;
  Value confirmed = Value::list();
  for (const std::string& id : stringUtil::split(call["npcIDs"].text(), ",")) {
    const Zombie* zombie = findZombie(camp.map.zombies, Value(id).integer());
    // Unknown IDs are skipped, as are zombies that arrive more than 2 from now: at time 100 an
    // arrival of 102 counts and 103 does not.
    if (!zombie || zombie->arrival > now() + 2) continue;
    hits.push_back(*zombie);
    confirmed.push(zombie->id);
    camp.map.gateHP = std::max<int64_t>(0, camp.map.gateHP - gateDamageOn(siege, camp, zombie->kind));
  }
  if (!hits.empty())
    changed(call, siege, camp, marchAt(siege, now()).localHandle(camp.map, {}, hits, {}), PushKind::gone);
  if (!wasOut && camp.isOut()) fallen(call, siege, camp);
  return {{"attackResult", confirmed},
          {"blood", Value::list({camp.map.gateHP})},
          {"myRank", myRank(call, siege)}};
}

Value defendMap(Call& call) {
  Siege& siege = siegeOf(call);
  const Camp& own = ownCamp(siege);
  Value waves = Value::list(), puts = Value::list();
  for (int kind = 1; kind <= kindCount; ++kind) {
    waves.push(Value::list({kind, kind % 2 + 1}));
    puts.push(Value::list({kind, siege.freePuts[size_t(kind) - 1]}));
  }
  // Hands the stored rows out once: exchange leaves an empty list behind for what comes in next.
  const Value offline = std::exchange(siege.offlinePlayers, Value::list());
  // The fourth info cell counts unread defence messages: 5 messages with defenceSeen at 3 give 2.
  // defenceNotices brings it back to 0.
  return {{"info", Value::list({own.isOut() ? 1 : 0, 0, own.map.gateHP,
                                siege.defenceMsgs.size() - siege.defenceSeen, siege.score})},
          {"buffInfo", buffRows(own)},
          {"userRank", playerRank(call, siege)},
          {"groupRank", campRank(siege)},
          {"npcInfo", zombieRows(own)},
          {"offlineMsgSys", waves},
          {"offlineMsgPlayers", offline},
          {"myNpcPutTimes", puts},
          {"md5", mapStamp(siege, own)}};
}

Value refreshMap(Call& call) {
  Siege& siege = siegeOf(call);
  const Camp& camp = targetCamp(call, siege, "groupID", "groupAreaType");
  return {{"buffInfo", buffRows(camp)},
          {"npcInfo", zombieRows(camp)},
          {"blood", Value::list({camp.map.gateHP})},
          {"md5", mapStamp(siege, camp)}};
}

Value defenceNotices(Call& call) {
  Siege& siege = siegeOf(call);
  siege.defenceSeen = siege.defenceMsgs.size();
  return {{"noticeInfo", siege.defenceMsgs}};
}

// A dispatch message follows its zombie: walking, at the gate, gone with its camp or to a rival.
Value followedDeploy(Siege& siege, Value row, int64_t zombieID) {
  // Reads the row that dispatch wrote: cell 1 state, 2 kind, 7 target area, 10 arrival, 11 HP
  // left, 12 target's user, 14 gate damage. Only state 1 is still open; states 2, 3 and 4 are
  // final.
  if (row[1].asInt() != 1) return row;
  Camp* target = findCamp(siege, {row[12].integer(), row[7].integer()});
  if (const Zombie* zombie = target ? findZombie(target->map.zombies, zombieID) : nullptr)
    return row.set(10, zombie->arrival).set(11, zombie->hp);
  // The zombie was not found, and the order of the tests decides why. With an arrival of 500,
  // asking at 600 gives state 3, even if the camp has fallen since; asking at 400 gives 4 if the
  // camp is out, otherwise 2 with a rival's name.
  if (row[10].integer() <= now())
    return target ? row.set(1, 3).set(14, gateDamageOn(siege, *target, row[2].asInt())) : row.set(1, 3);
  if (target && target->isOut()) return row.set(1, 4);
  return row.set(1, 2).set(8, playerName(firstRival + 7));
}

Value deployNotices(Call& call) {
  Siege& siege = siegeOf(call);
  // The two lists run in step because dispatch adds to both, but the IDs count from 0 and the rows
  // from 1. The row is stored back, so a final state stays.
  for (size_t at = 0; at < siege.deployZombies.size(); ++at) {
    const int position = int(at) + 1;
    siege.deployMsgs.set(position,
                         followedDeploy(siege, siege.deployMsgs[position], siege.deployZombies[at]));
  }
  return {{"putNpcNotice", siege.deployMsgs}};
}

Value camps(Call& call) {
  Siege& siege = siegeOf(call);
  Value rows = Value::list(), enemies = Value::list();
  for (const Camp& camp : siege.camps) {
    rows.push(Value::list({camp.name, camp.key.userID, camp.key.area, camp.map.gateHP, 0, camp.power,
                           camp.members, buffRows(camp)}));
  }
  for (size_t at = 1; at < siege.camps.size() && at <= 3; ++at)
    enemies.push(Value::list({siege.camps[at].key.userID, siege.camps[at].key.area}));
  return {{"allGroupsInfo", rows}, {"enemyInfos", enemies}};
}

Value attackMap(Call& call) {
  Siege& siege = siegeOf(call);
  const Camp& camp = targetCamp(call, siege, "enemyGroupID", "enemyAreaType");
  return {{"npcInfo", zombieRows(camp)},
          {"buffInfo", buffRows(camp)},
          {"enemyBlood", Value::list({camp.map.gateHP})},
          {"enemyMD5", mapStamp(siege, camp)}};
}

Value dispatch(Call& call) {
  Siege& siege = siegeOf(call);
  refuseOutsideHours();
  if (!holdsVoucher(call)) refuse("大人暂无资格参赛");
  if (ownCamp(siege).isOut()) refuse("阵营已被淘汰，无法派遣僵尸");
  Camp& target = targetCamp(call, siege, "targetGroupID", "targetAreaType");
  if (target.isOut()) refuse("该阵营已被淘汰");
  // A kind outside the range moves to its nearest end, which keeps the index into freePuts valid.
  const int kind = std::clamp(call["npcType"].asInt(1), 1, kindCount);
  // Hides the times function for the rest of this handler.
  const int times = std::max(1, call["putTimes"].asInt(1));
  const int64_t cap = siege.config.other.mapCap;
  // A negative cap means no limit. The whole batch must fit: with a cap of 100 and 98 zombies
  // there, 2 more pass and 3 are refused. This comes before the payment, so that a refusal costs
  // nothing.
  if (cap >= 0 && int64_t(target.map.zombies.size()) + times > cap) refuse("僵尸派遣已达上限");
  if (call["putType"].asInt(1) == 1) {
    int64_t& free = siege.freePuts[size_t(kind) - 1];
    if (free < times) refuse("派遣次数不足");
    free -= times;
  } else {
    call.account.pay(Award::prop(dispatchPropID(kind, isArea(siege)), times));
  }
  std::vector<NewZombie> added;
  Value ids = Value::list();
  for (int at = 0; at < times; ++at) {
    // The zombie and the answer must get the same ID, so nextID advances after both have read it.
    // foughtZombie searches all camps by ID alone, so IDs must not repeat between camps.
    added.push_back({siege.nextID, kind});
    ids.push(siege.nextID++);
  }
  const Camp& own = ownCamp(siege);
  const Dispatcher self{
      call.account.nickName, isArea(siege) ? "" : own.name, {call.account.userID, call.ownArea()}};
  const Diff diff = marchAt(siege, now()).localHandle(target.map, added, {}, self);
  for (const Zombie& zombie : diff.added) {
    const ZombieKind& row = siege.config.kind(kind);
    // followedDeploy reads these cells by position, so the order must match there. HP stands
    // twice: cell 11 is updated later, cell 13 keeps the starting value.
    siege.deployMsgs.push(
        Value::list({1, kind, self.name, self.key.userID, self.key.area, target.name, target.key.area, "",
                     now(), zombie.arrival, zombie.hp, target.key.userID, zombie.hp, row.gateDamage}));
    siege.deployZombies.push_back(zombie.id);
    siege.score += row.dispatchScore;
    siege.points += row.dispatchPoints;
  }
  changed(call, siege, target, diff, PushKind::added);
  return {{"putNpcIDs", ids}, {"md5", mapStamp(siege, target)}};
}

// The camp's zombie: on the own map, or on the map of the camp that the client names.
Zombie* foughtZombie(Siege& siege, int64_t id, Camp*& holder) {
  // Returns a pointer into the map and sets holder along with it; if nothing is found, holder
  // keeps its old value. The pointer may go stale once zombies join or leave that map.
  for (Camp& camp : siege.camps) {
    for (Zombie& zombie : camp.map.zombies) {
      if (zombie.id == id) {
        holder = &camp;
        return &zombie;
      }
    }
  }
  return nullptr;
}

Value servantRows(const Siege& siege) {
  Value rows = Value::list();
  for (const auto& [id, day] : siege.servants) rows.push(Value::list({id, day.fights, day.mark}));
  return rows;
}

Value zombieCard(const Siege& siege, const Zombie& zombie, const Camp& camp,
                 Value killer = Value::list({0, 0, "", ""})) {
  // Full HP is rounded up: a base of 1001 with a buff of 10 percent is 1101.1 and shows as 1102.
  const double full =
      std::ceil(double(siege.config.kind(zombie.kind).baseHP) * (1 + buffOf(camp.map.buffs, Buff::hp) / 100));
  return Value::list({std::max(0.0, zombie.hp), full, killer[1], killer[2], killer[3], killer[4], killer[5]});
}

Value damageRows(Siege& siege, int64_t id) { return Value::listOf(siege.damage[id]); }

Value fightView(Call& call) {
  Siege& siege = siegeOf(call);
  Camp* camp = nullptr;
  const Zombie* zombie = foughtZombie(siege, call["npcID"].integer(), camp);
  if (!zombie) refuse("该僵尸已被击杀", -7);
  const Awards awards = siege.config.kind(zombie->kind).chanceAwards.empty()
                            ? Awards{}
                            : siege.config.kind(zombie->kind).chanceAwards.front();
  Value killAward = Value::list();
  for (const Award& award : awards)
    killAward.push(Value::list({int(award.kind), award.id, award.subID, award.amount}));
  return {{"info", Value::list({siege.charms, killAward})},
          {"npc", zombieCard(siege, *zombie, *camp)},
          {"damageRank", damageRows(siege, zombie->id)},
          {"servant", servantRows(siege)}};
}

void addDamage(Call& call, Siege& siege, int64_t id, int64_t damage) {
  std::vector<Value>& rows = siege.damage[id];
  const auto own =
      std::ranges::find_if(rows, [&](const Value& row) { return row[2].integer() == call.account.userID; });
  // The first hit on a zombie also brings in a rival with half the damage plus 1000: 5000 by the
  // player sets the rival at 3500. Later hits add to the player's row alone, so the player can
  // overtake.
  if (own == rows.end()) {
    rows.push_back(Value::list({call.account.nickName, call.account.userID, call.ownArea(), 0, damage}));
    if (rows.size() == 1)
      rows.push_back(Value::list({playerName(firstRival + 9), firstRival + 9, 2, 0, damage / 2 + 1000}));
  } else {
    own->set(5, (*own)[5].integer() + damage);
  }
  tablelib::bubbleSort(rows, [](const Value& a, const Value& b) { return a[5].integer() > b[5].integer(); });
}

Value fight(Call& call) {
  Siege& siege = siegeOf(call);
  if (!times(calendar).isRunning() || !insideHours()) refuse("不在活动时间内", -7);
  if (!holdsVoucher(call)) refuse("大人暂无资格参赛", -7);
  Camp* camp = nullptr;
  Zombie* zombie = foughtZombie(siege, call["npcID"].integer(), camp);
  if (!zombie) refuse("该僵尸已被击杀", -7);
  // A servant can fight twice. The first fight leaves fights and mark at 1, restore sets mark back
  // to 0, and the second leaves both at 2, which restore turns away. Any mark other than 0 blocks
  // the fight.
  ServantDay& day = siege.servants[call["servantID"].asInt()];
  if (day.mark != 0) refuse(day.fights >= 2 ? "该门客今日已无出战次数" : "该门客需要恢复后才能出战", -7);
  // Power counts as at least 1, and the charms' percentages are summed: 1000 with 3 charms of 10
  // percent is 1300. The damage then stops at the HP left, so against 800 it is 800.
  const double power = std::max(1.0, call["servantPower"].number(1)) *
                       (1 + double(siege.charms) * siege.config.other.charmPercent / 100);
  const auto damage = int64_t(std::min(zombie->hp, power));
  zombie->hp -= double(damage);
  ++day.fights;
  day.mark = day.fights;
  // The added 1 lets even a weak hit earn something: 800 damage gives 1 score and 1 point, 5000
  // gives 6 and 3.
  const int64_t score = damage / 1000 + 1, points = damage / 2000 + 1;
  siege.score += score;
  siege.points += points;
  addDamage(call, siege, zombie->id, damage);
  Value killer = Value::list({0, 0, "", "", 0});
  Value reward = Value::list();
  const ZombieKind& kind = siege.config.kind(zombie->kind);
  Value card = zombieCard(siege, *zombie, *camp);
  if (zombie->hp <= 0) {
    // Odd kills grant a free dispatch of the killed kind: the first and third do, the second does
    // not. freeCap limits the stock.
    const bool grants = ++siege.kills % 2 == 1;
    card = zombieCard(siege, *zombie, *camp,
                      Value::list({call.account.userID, call.ownArea(), camp->name, call.account.nickName,
                                   grants ? 1 : 0}));
    if (!kind.chanceAwards.empty()) reward = call.account.grant(kind.chanceAwards.front());
    siege.score += kind.killScore;
    siege.points += kind.killPoints;
    if (grants)
      siege.freePuts[size_t(zombie->kind) - 1] =
          std::min(siege.freePuts[size_t(zombie->kind) - 1] + 1, siege.config.other.freeCap);
    // Copied out first, because zombie points into the list that localHandle takes it from.
    const Zombies killed{*zombie};
    siege.defenceMsgs.push(Value::list(
        {3, zombie->kind, 0, call.account.nickName, call.ownArea(), camp->name, now(), zombie->id}));
    changed(call, siege, *camp, marchAt(siege, now()).localHandle(camp->map, {}, killed, {}), PushKind::gone);
  } else {
    // The HP was already lowered in place, so no march step is needed; the diff's third list names
    // the zombie.
    changed(call, siege, *camp, {{}, {}, {*zombie}}, PushKind::hpChanged);
  }
  // Score and points are those of the hit alone, without the kill bonus. The ID comes from the
  // request, since zombie may no longer be valid after a kill.
  return {{"info", Value::list({reward, score, points, damage})},
          {"npc", card},
          {"servant", servantRows(siege)},
          {"damageRank", damageRows(siege, call["npcID"].integer())}};
}

Value restore(Call& call) {
  Siege& siege = siegeOf(call);
  ServantDay& day = siege.servants[call["servantID"].asInt()];
  // Checked before the token is paid. fights stays at 1, so the next fight counts as the second.
  if (day.fights != 1 || day.mark != 1) refuse("该门客无需恢复");
  call.account.pay(Award::prop(restoreToken));
  day.mark = 0;
  return {};
}

const ShopRow& packOf(const Siege& siege, int id) {
  for (const ShopRow& row : siege.config.shop) {
    if (row.id == id) return row;
  }
  refuse("商品不存在");
}

Value buy(Call& call) {
  Siege& siege = siegeOf(call);
  refuseOutsideHours("不在活动时间内无法购买");
  const int id = call["giftID"].asInt();
  const ShopRow& pack = packOf(siege, id);
  int64_t& bought = siege.bought[id];
  if (pack.kind != 1 && pack.kind != 3) refuse("该礼包不在此出售");
  if (pack.limit != -1 && bought >= pack.limit) refuse("已达到购买上限");
  // The price depends on how many were bought before, so the count goes up only after paying.
  call.account.pay(Award::gold(packPrice(pack.price.amount, bought, pack.priceStep)));
  ++bought;
  // A pack led by a player award is a charm: the siege counts it for fight's power bonus, and the
  // account is granted nothing.
  const bool isCharm = !pack.awards.empty() && pack.awards.front().kind == Award::Kind::player;
  if (isCharm) ++siege.charms;
  Value granted = Value::list();
  if (!isCharm) granted = call.account.grant(pack.awards);
  return {{"info", Value::list({call.account.gold(), granted, siege.charms})}};
}

Value shop(Call& call) {
  Siege& siege = siegeOf(call);
  Value bought = Value::list(), exchanged = Value::list();
  for (const auto& [id, count] : siege.bought) bought.push(Value::list({id, count}));
  for (const auto& [id, count] : siege.exchanged) exchanged.push(Value::list({id, count}));
  return {{"info", Value::list({siege.points})}, {"exchange", exchanged}, {"buy", bought}};
}

Value exchange(Call& call) {
  Siege& siege = siegeOf(call);
  const int id = call["exchangeID"].asInt();
  const auto& rows = siege.config.exchange;
  // Unlike a pack, an item is found by its position in the configuration, counted from 1: ID 1
  // reads rows[0].
  if (id < 1 || id > int(rows.size())) refuse("兑换物品不存在");
  const ExchangeRow& row = rows[size_t(id) - 1];
  int64_t& done = siege.exchanged[id];
  if (done >= row.limit) refuse("兑换次数已达上限");
  const int64_t price = boss::bandedPrice(row.basePrice, done, siege.config.exchangeAddend);
  if (siege.points < price) refuse("活动积分不足");
  siege.points -= price;
  ++done;
  const Value granted = call.account.grant(Awards{row.award});
  return {{"info", Value::list({siege.points, granted[1]})}};
}

Value claim(Call& call) {
  Siege& siege = siegeOf(call);
  const bool isPersonal = call["rewardType"].asInt() == 2;
  const int place = isPersonal ? personalPlace(call, siege) : campPlace(siege);
  const auto& tiers = isPersonal ? siege.config.personReward : siege.config.groupReward;
  // The first list of an alliance's pair is its MVP's, and the MVP is another member.
  const bool isMember = !isPersonal && !isArea(siege);
  Awards reward;
  for (const TierRow& tier : tiers) {
    if (isMember && tier.listCode != 4) continue;
    // Both ends of a tier belong to it, and overlapping tiers add up: place 7 would match both 4
    // to 10 and 7 to 7.
    if (place >= tier.first && place <= tier.last)
      reward.insert(reward.end(), tier.awards.begin(), tier.awards.end());
  }
  Value rows = Value::list();
  for (const Award& award : reward)
    rows.push(Value::list({int(award.kind), award.id, award.subID, award.amount}));
  bool& claimed = siege.claimed[isPersonal ? 1 : 0];
  const Value paid = payOnce(call.account, times(calendar), claimed, rows);
  return {{"reward", paid}, {"info", Value::list({place})}};
}

// Nothing calls these objects by name; creating them registers the handlers. The 428 and 429 codes
// share functions, which get their siege from siegeOf.
const Registered<Handler> handlers[] = {
    {"200500-428", {awardStates}}, {"200500-429", {awardStates}},   {"200502-428", {claim}},
    {"200502-429", {claim}},       {"201701-428", {shop}},          {"201701-429", {shop}},
    {"201702-428", {exchange}},    {"201702-429", {exchange}},      {"330000_GC", {enter}},
    {"330001_GC", {ranking}},      {"330002_GC", {votes}},          {"330003_GC", {votes}},
    {"330004_GC", {rankList}},     {"330005_GC", {crashDoor}},      {"330006_GC", {defendMap}},
    {"330007_GC", {refreshMap}},   {"330008_GC", {defenceNotices}}, {"330009_GC", {deployNotices}},
    {"330010_GC", {camps}},        {"330011_GC", {attackMap}},      {"330012_GC", {dispatch}},
    {"330013_GC", {fightView}},    {"330014_GC", {fight}},          {"330015_GC", {restore}},
    {"330016_GC", {buy}},
};

const Registered<TableMaker> allianceConfig{"000001_GC-428-1", {[] { return configAnswer(allianceCamps); }}};
const Registered<TableMaker> serverConfig{"000001_GC-429-1", {[] { return configAnswer(serverCamps); }}};

// Has to stand before the activities that use it, since objects in one file are initialised from
// top to bottom.
const Value hours{{"pStart", pStart}, {"pEnd", pEnd}};
const Registered<Activity> allianceSiege{calendar, {crossServerBigID, allianceCamps, "僵尸入侵", hours}};
const Registered<Activity> serverSiege{"areaDeadRising",
                                       {crossServerBigID, serverCamps, "僵尸围城", hours, calendar}};

}  // namespace
}  // namespace server::deadRising
