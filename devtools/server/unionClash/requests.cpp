/*
 * Runs the requests of a war in which coalitions wear down each other's cities. The duels are
 * fought by the shared yamen contest, while Clash holds what the war adds: the blood of the
 * cities, names, notices, damage totals and claimed awards. ready checks the target, pays and
 * stores the foe's area and position; fight and oneKey later read these to price the beaten
 * servants, take the damage from the city and write a notice. clashOf has to come before any use
 * of the war's state, since it starts a new round and fills in missing names. Rankings and
 * defenders are worked out afresh from places and IDs.
 */
#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/shared/awards.hpp"
#include "server/shared/visitCharges.hpp"
#include "server/tables.hpp"
#include "server/unionClash/world.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"

namespace server::unionClash {
namespace {

using yamen::FightType;
namespace prop = yamen::prop;

// The player's own ranks are fixed: they do not follow the damage done, and claim pays by ownRank
// too.
constexpr int activeType = 410, ownRank = 12, ownCoalitionRank = 3;
// Foe IDs are this base plus a hundred per area plus an offset, so area 7 with offset 12 is 36712.
// The world's opening notices and lamps build theirs on the same number, and search accepts the
// range they fall in.
constexpr int64_t firstFoe = 36000;

// The shared duels keep a record by activity type, which the war's requests do not send.
yamen::Contest& duelsOf(Call& call) {
  // Written into the request itself, so it stays there for the yamen calls that follow in the same
  // handler.
  call.fields.set("rankType", activeType);
  return yamen::contestOf(call);
}

bool isBattleHours() {
  const Times dates = times(calendar);
  if (now() <= dates.aStart || now() > dates.aEnd) return false;
  // The midnight that ends the day, from which the hours are counted back: 15 hours before it is
  // 9:00, 1 hour before it is 23:00. The opening second is still closed and the closing second
  // still open. The activity at the end repeats both hours.
  const int64_t midnight = timelib::get24Sec(now());
  return now() > midnight - (24 - 9) * 3600 && now() <= midnight - (24 - 23) * 3600;
}

void refuseOutsideHours() {
  if (!isBattleHours()) refuse("非对战时间，无法操作");
}

Value protectRows(const yamen::Contest& contest) {
  Value rows = Value::list();
  for (const auto& [servantID, name, area] : contest.protections)
    rows.push(Value::list({servantID, name, area}));
  return rows;
}

Value enter(Call& call) {
  Clash& clash = clashOf(call);
  yamen::Contest& contest = duelsOf(call);
  Value hadFight = Value::list();
  for (const int id : contest.hadFightList) hadFight.push(id);
  // Without a visit under way, the type of the last one is reported.
  const FightType type = contest.visit ? contest.visit->type : contest.lastType;
  const bool isPlayer = contest::holdsVoucher(call.account, activeType);
  // The client reads this list by position, so the constant entries hold their slots. The servant
  // is -1 for an account without the voucher, and none is proposed for it.
  const Value info = Value::list(
      {isPlayer ? yamen::proposedServant(call, contest) : -1, contest.noReadVisitNum, contest.fightTimes,
       contest.nextFightTime, contest.visit ? 1 : 0, 0, static_cast<int>(type), contest.haveReceive ? 1 : 0,
       hadFight, 0, contest.lastCombo, 3, yamen::extraTimes, 1, 0});
  Value received = Value::record();
  // Keyed by rank type, not by the reward type that claim receives.
  for (const auto& [type, isClaimed] : clash.claimed) received.set(type, isClaimed ? 1 : 0);
  const yamen::LastChallenge& last = contest.lastChallenge;
  return {{"info", info},
          {"notice", Value::listOf(clash.notices)},
          {"lastChallenge",
           last.isEmpty() ? Value::list()
                          : Value::list({last.userID, last.name, last.areaType, positionOf(last.userID)})},
          {"unionInfo", unionInfo(clash)},
          {"base", Value::list({isPlayer ? 1 : 0, clash.output, clash.suffered, contest.noReadVisitNum})},
          // The mapping comes on its own request.
          {"mapping", Value::list()},
          {"configInfo", configInfo()},
          {"warToast", Value::listOf(clash.lamps)},
          {"receiveInfo", received},
          {"protect", protectRows(contest)}};
}

Value refreshCities(Call& call) {
  Value rows = Value::list();
  for (const Value& coalition : unionInfo(clashOf(call))) {
    Value pairs = Value::list();
    // Values count from 1. unionInfo gives {city, blood, area} and only the first two are passed
    // on, as the areas do not change during a round.
    for (const Value& city : coalition[2]) pairs.push(Value::list({city[1], city[2]}));
    rows.push(Value::list({coalition[1], pairs}));
  }
  return {{"unionInfo", rows}};
}

Value chief(Call& call) {
  // Called for its effect: it starts the state of a new round when the calendar has moved on.
  clashOf(call);
  return {{"info", Value::list({call.account.userID, call.ownArea(), call.account.nickName, citiesPerGroup})},
          {"configInfo", bloodConfig()}};
}

// The pairs are {city, area}, unlike those of refreshCities, which carry the blood. They run from
// the last city down, as in unionInfo.
Value citiesOf(const Clash& clash, int group) {
  Value pairs = Value::list();
  for (int city = citiesPerGroup; city >= 1; --city) pairs.push(Value::list({city, areaAt({group, city})}));
  return Value::list({unionOf(clash, group), pairs});
}

Value setName(Call& call) {
  Clash& clash = clashOf(call);
  // Names are open up to and including aStart. One second later clashOf hands the free ones to the
  // coalitions still without a name.
  if (now() > times(calendar).aStart) refuse("授名阶段已结束");
  const int unionID = call["unionID"].asInt();
  if (unionID < 1 || unionID > names) refuse("该名称不存在");
  // A name that another coalition holds answers with that coalition.
  if (const int holder = groupOf(clash, unionID)) return {{"info", citiesOf(clash, holder)}};
  const int own = placeOf(call.ownArea()).group;
  // Comes after the holder check, so asking again for the name one's own coalition bears gets its
  // cities and no refusal. With names 1, 0, 3, 5, the second coalition may take 2, while the first
  // is refused it.
  if (unionOf(clash, own) != 0) refuse("本联军已授名");
  clash.named[static_cast<size_t>(own - 1)] = unionID;
  return {{"info", citiesOf(clash, own)}};
}

Value mapping(Call& call) { return {{"mapping", mappingRows(clashOf(call))}, {"configInfo", bloodConfig()}}; }

// The place is one more than the number of coalitions with more blood left, so equals share a
// place: totals of 50, 40, 40 and 10 give 1, 2, 2 and 4.
int coalitionRank(const Clash& clash, int unionID) {
  int place = 1;
  const auto total = [&clash](int group) {
    int64_t sum = 0;
    for (const int64_t hp : clash.hp[static_cast<size_t>(group - 1)]) sum += hp;
    return sum;
  };
  const int own = groupOf(clash, unionID);
  // The test of own comes first because total(0) would index before the start of the array. An
  // unnamed coalition therefore gets place 1.
  for (int group = 1; group <= groups; ++group) place += own != 0 && total(group) > total(own) ? 1 : 0;
  return place;
}

Value claim(Call& call) {
  Clash& clash = clashOf(call);
  const int rewardType = call["rewardType"].asInt();
  // Reward and rank types are numbered differently: reward 1 is rank type 2, reward 2 is rank type
  // 1, and 3 stays 3. The tables go by the first, the claimed flags by the second.
  const int rankType = rewardType == 1 ? 2 : rewardType == 2 ? 1 : 3;
  const char* tables[] = {"multiAreaRankAward", "multiPerRankAward", "multiJoinRankAward"};
  // Has to precede the lookup below, where rewardType - 1 indexes an array of three.
  if (rewardType < 1 || rewardType > 3) refuse("奖励类型有误");
  // Rank type 1 takes the fixed personal rank, 2 the coalition's standing by remaining blood, and
  // 3 has no place and looks up tier 0.
  const int place = rankType == 1   ? ownRank
                    : rankType == 2 ? coalitionRank(clash, unionOf(clash, placeOf(call.ownArea()).group))
                                    : 0;
  // The award tables are keyed by the cross-area group the client sends.
  const Value& tiers = findRow(tables[rewardType - 1], "areaID", call["areaID"])["rankDetail"];
  const Value& tier = tierAt(tiers, place);
  const Value granted = payOnce(call.account, times(calendar), clash.claimed[rankType], tier["rewardFormat"]);
  return {{"info", Value::list({place, granted})}};
}

Value notices(Call& call) {
  Clash& clash = clashOf(call);
  return {{"info", Value::listOf(clash.notices)}, {"canRankList", clash.killInfo}};
}

// The visits to the player's yamen and the foes who made them.
void fillVisits(Call& call, Clash& clash) {
  // Filled once per round: later calls find the rows and leave them, and the fresh Clash of a new
  // round is empty again.
  if (!clash.defends.empty()) return;
  // Any server the client names, a damaged one too, is counted round the sixteen to one of them.
  const int64_t own = call.ownArea();
  // Steps of three from the player's area give six different areas, none of them the player's own.
  // From area 3 they are 8, 11, 14, 1, 4 and 7.
  for (int i = 0; i < 6; ++i) {
    const int64_t area = 1 + (mathlib::wrapped(own, 16) + 4 + i * 3) % 16;
    const int64_t userID = firstFoe + area * 100 + i;
    const int kind = 1 + i % 5, beaten = 1 + i % 4;
    // Only the last two visits are protected; the protector's fields further down hang on this and
    // stay zero or empty for the others.
    const int protect = i == 4 ? 1 : i == 5 ? 2 : 0;
    clash.defends.push_back(Value::list({area,
                                         userID,
                                         playerName(userID),
                                         own,
                                         call.account.nickName,
                                         20 + i,
                                         now() - 1800 * (i + 1),
                                         beaten,
                                         kind,
                                         i == 2 ? 1 : 0,
                                         i == 2 ? 6 : 0,
                                         beaten * 100,
                                         3,
                                         protect,
                                         protect ? 1800 : 0,
                                         protect ? playerName(userID + 7) : Value(""),
                                         protect ? 31 : 0,
                                         i == 5 ? 1 : 0,
                                         i == 1 ? 1 : 0,
                                         call.account.userID}));
    // The first four visitors also become foes, with scores from 12000 down to 7500. Here the name
    // stands before the ID, the reverse of the row above.
    if (i < 4)
      clash.enemies.push_back(
          Value::list({area, playerName(userID), userID, 12000 - 1500 * i, 0, now() - 1800 * (i + 1)}));
  }
}

Value visits(Call& call) {
  Clash& clash = clashOf(call);
  fillVisits(call, clash);
  // Reading the list clears the unread count that enter reports.
  duelsOf(call).noReadVisitNum = 0;
  return {{"defend", Value::listOf(clash.defends)}, {"enemy", Value::listOf(clash.enemies)}};
}

// Describes the foe of the last ready call, not one passed in. Area 7 gives 5000 + 2100 = 7100.
// fight reads the second entry back by its position.
Value attach(const Clash& clash) {
  return Value::list({clash.lastFoePosition, 5000 + clash.lastFoeArea * 300});
}

// Sends the visit under way again without changing it. Battle hours are not asked for, so a visit
// left open can still be looked at after closing.
Value preFight(Call& call) {
  Clash& clash = clashOf(call);
  yamen::Contest& contest = duelsOf(call);
  if (!contest.visit) refuse("门客已经归来，请重新出使", -7);
  return {{"servant", yamen::servantPart(*contest.visit)},
          {"info", yamen::infoPart(*contest.visit)},
          {"enemy", yamen::enemyPart(*contest.visit)},
          {"Attach", attach(clash)}};
}

Value ready(Call& call) {
  Clash& clash = clashOf(call);
  yamen::Contest& contest = duelsOf(call);
  refuseOutsideHours();
  if (contest.visit) refuse("已有门客正在战斗中！");
  const auto type = FightType(call["fightType"].asInt());
  const int servantID = call["servantID"].asInt();
  int64_t foeID = call["enemyUserID"].integer();
  const int64_t foeArea = call["enemyAreaType"].integer();
  const Place target = placeOf(foeArea);
  // Needs the raw area, because placeOf wraps any number onto a city: 17 would pass for area 1.
  // hpOf below relies on a real place as well.
  if (foeArea < 1 || foeArea > groups * citiesPerGroup) refuse("目标城池不存在");
  if (target.group == placeOf(call.ownArea()).group) refuse("不能攻打本联军城池");
  if (hpOf(clash, target) <= 0) refuse("该城池已落败");
  // Payment follows all the refusals above, so a target turned down there costs nothing.
  yamen::payForVisit(call, contest, type, servantID);
  // An arrest meets whoever the city sends.
  if (foeID == 0) foeID = firstFoe + foeArea * 100 + contest.chance.between(10, 99);
  if (type == FightType::challenge) contest.lastChallenge = {foeID, playerName(foeID), foeArea};
  // Kept in the Clash because later rounds arrive as separate requests: strike prices servants by
  // the position, and attach reports both.
  clash.lastFoeArea = foeArea;
  clash.lastFoePosition = positionOf(foeID);
  Value answer = yamen::startVisit(call, contest, type, servantID, yamen::foeOf(foeID, foeArea));
  return answer.set("Attach", attach(clash));
}

void addNotice(Call& call, Clash& clash, const yamen::Visit& visit, int kills, bool isOneKey) {
  if (kills <= 0) return;
  // kills covers the whole visit, so it equals the roster size only when every servant of the foe
  // has fallen.
  const bool isAll = kills == std::ssize(visit.foe.roster);
  const int64_t own = call.ownArea();
  // The newest notice goes to the front.
  clash.notices.insert(
      clash.notices.begin(),
      Value::list({call.account.userID, call.account.nickName, own, visit.foe.userID, visit.foe.name,
                   visit.foe.areaType, visit.servantID, kills, timelib::formatMDHMTime(now()), isAll ? 1 : 0,
                   kills, static_cast<int>(visit.type), 3, clash.lastFoePosition, isOneKey ? 1 : 0}));
  // Keeps the best visit of the round; an equal count leaves the earlier holder in place.
  if (kills > clash.killInfo[1].integer())
    clash.killInfo = Value::list({kills, call.account.nickName, visit.foe.name});
}

// The visit as it stood before this round; refuses when it is over.
yamen::Visit visitUnderWay(const yamen::Contest& contest) {
  refuseOutsideHours();
  if (!contest.visit) refuse("门客已经归来，请重新出使", -7);
  // Returned as a copy on purpose: the round may clear contest.visit, while strike and addNotice
  // still need its foe, type and earlier kills.
  return *contest.visit;
}

// What the beaten servants cost the city.
int64_t strike(Clash& clash, const yamen::Visit& visit, int64_t kills) {
  const int64_t damage = kills * damageOf(clash.lastFoePosition, visit.type == FightType::chase);
  int64_t& hp = hpOf(clash, placeOf(visit.foe.areaType));
  // The city loses no more than it has, but the player's output is credited in full. Three
  // servants at position 2 make 600 damage; a city with 500 left drops to 0, the output grows by
  // 600 and 500 is returned.
  const int64_t taken = std::min(hp, damage);
  hp -= taken;
  clash.output += damage;
  return taken;
}

Value fight(Call& call) {
  Clash& clash = clashOf(call);
  yamen::Contest& contest = duelsOf(call);
  // Must be taken before fightSlot, which changes the contest.
  const yamen::Visit before = visitUnderWay(contest);
  Value answer = yamen::fightSlot(call, contest, call["index"].asInt());
  // One slot is one duel, so any positive figure counts as a single beaten servant, and zero makes
  // strike and the damage below come to nothing.
  const int64_t kills = answer["result"][2].integer() > 0 ? 1 : 0;
  const int64_t taken = strike(clash, before, kills);
  Value result = answer["result"];
  // Overwrites the duel's own figures with the war's: slot 2 gets the full damage, slot 4 what the
  // city really lost.
  result.set(2, kills * damageOf(clash.lastFoePosition, before.type == FightType::chase)).set(4, taken);
  Value info = answer["info"];
  info.set(7, attach(clash)[2]);
  // Written only once the visit has ended, so a string of single duels yields one notice. The
  // earlier kills come from the copy, which lacks this round: 4 before and a win now make 5.
  if (!contest.visit) addNotice(call, clash, before, before.kills + static_cast<int>(kills), false);
  return answer.set("result", result).set("info", info).set("notice", Value::listOf(clash.notices));
}

Value oneKey(Call& call) {
  Clash& clash = clashOf(call);
  yamen::Contest& contest = duelsOf(call);
  const yamen::Visit before = visitUnderWay(contest);
  Value answer = yamen::fightAll(call, contest, call["autoBuyBuff"].asInt());
  // Counts the kills of this run alone; those of earlier single duels are in before.kills and are
  // added for the notice.
  const int64_t kills = answer["info"][5].integer();
  const int64_t taken = strike(clash, before, kills);
  Value result = answer["result"];
  // The loss of the city goes to slot 5 here, not to slot 4 as in fight.
  result.set(2, kills * damageOf(clash.lastFoePosition, before.type == FightType::chase)).set(5, taken);
  addNotice(call, clash, before, before.kills + static_cast<int>(kills), true);
  return answer.set("result", result).set("notice", Value::listOf(clash.notices));
}

Value buff(Call& call) {
  refuseOutsideHours();
  return {{"info", yamen::buyBuff(call, duelsOf(call), call["index"].asInt())}};
}

Value comboAward(Call& call) {
  // Battle hours are not checked, so the award can be collected after closing.
  yamen::Contest& contest = duelsOf(call);
  return yamen::comboAward(call, contest);
}

Value search(Call& call) {
  const int64_t userID = call["goalUserID"].integer(), area = call["goalAreaType"].integer();
  const bool isChase = call["isChase"] != 0;
  if (userID < 30001 || userID > 39999) refuse("查无此人，请核对编号");
  // Chasing needs a foe of another coalition and protection one of the player's own, so the same
  // test serves both with opposite results.
  const bool isOwnSide = placeOf(area).group == placeOf(call.ownArea()).group;
  if (isChase && isOwnSide) refuse("不能追捕本联军玩家");
  if (!isChase && !isOwnSide) refuse("只能保护本联军玩家");
  const Value card = playerCard(userID);
  const yamen::Foe foe = yamen::foeOf(userID, area);
  // Derived from the ID, so repeated searches show the same player with the same figures: 36712
  // leaves 32 by 40, which gives 25600.
  const int64_t output = 800 * (userID % 40);
  // {name, figure, office, honour, influence, servants, output, suffered, out, position, fashion}
  return {{"enemy", Value::list({card[2], card[13], card[3], card[14], card[5], std::ssize(foe.roster),
                                 output, 300 * (userID % 25), 0, positionOf(userID), 0})}};
}

Value rank(Call& call) {
  Clash& clash = clashOf(call);
  Value rows = Value::list();
  for (int group = 1; group <= groups; ++group) {
    const int unionID = unionOf(clash, group);
    // Before the war begins a coalition may have no name yet, and it is left out.
    if (unionID == 0) continue;
    int64_t sum = 0;
    for (const int64_t hp : clash.hp[static_cast<size_t>(group - 1)]) sum += hp;
    rows.push(Value::list({unionID, std::to_string(sum), 100 - group}));
  }
  // The first coalition supplies the best player whatever the totals say. Its second city is area
  // 12, which makes the ID 37201.
  const int top = unionOf(clash, 1);
  const int64_t mvpArea = areaAt({groupOf(clash, top), 2}), mvpID = firstFoe + mvpArea * 100 + 1;
  return {{"unionInfo", rows},
          {"rankInfo", Value::list({Value::list({ownRank}), Value::list({ownCoalitionRank})})},
          {"mvpInfo", Value::list({mvpArea, mvpID, playerName(mvpID)})}};
}

Value rankList(Call& call) {
  Clash& clash = clashOf(call);
  const int type = call["UnionRankType"].asInt();
  const int ownGroup = placeOf(call.ownArea()).group;
  Value rows = Value::list();
  // Stops at 50 rows. With type 3 only the player's coalition is kept, about one place in four, so
  // the search runs to around place 200; the bound of 400 ends the loop in any case.
  for (int place = 1; rows.size() < 50 && place < 400; ++place) {
    const int64_t area = 1 + (place * 7) % 16;
    const Place at = placeOf(area);
    if (type == 3 && at.group != ownGroup) continue;
    const int64_t userID = firstFoe + area * 100 + place;
    const bool isOwn = place == ownRank && type == 1;
    // The score goes by the rows already listed, not by the place, so skipped places leave no
    // gaps. The fiftieth row still has 6100.
    rows.push(Value::list({isOwn ? call.ownArea() : area,
                           isOwn ? Value(call.account.nickName) : Value(playerName(userID)),
                           unionOf(clash, at.group), 60000 - 1100 * rows.size(),
                           isOwn ? call.account.userID : userID, at.city}));
  }
  return {{"rank", rows}, {"info", Value::list({type == 3 ? ownCoalitionRank : ownRank, clash.output})}};
}

Place placeAsked(Call& call, const Clash& clash) {
  const Place place{groupOf(clash, call["UnionID"].asInt()), call["CityID"].asInt()};
  // groupOf gives 0 for an unknown or zero name. This must be refused here, as hpOf indexes its
  // arrays without a check of its own.
  if (place.group == 0 || place.city < 1 || place.city > citiesPerGroup) refuse("城池不存在");
  return place;
}

Value cityDetails(Call& call) {
  Clash& clash = clashOf(call);
  const Place place = placeAsked(call, clash);
  const int64_t area = areaAt(place), hp = hpOf(clash, place);
  Value defenders = Value::list();
  for (int i = 0; i < 12; ++i) {
    const int64_t userID = firstFoe + area * 100 + 50 + i;
    // The position goes by the row: one defender of the first, two of the second, the rest of the
    // third. positionOf is not asked.
    const int position = i == 0 ? 1 : i < 3 ? 2 : 3;
    // A fallen city shows everyone out; otherwise only the fifth and tenth defenders are.
    const int out = hp <= 0 || i % 5 == 4 ? 1 : 0;
    defenders.push(Value::list({playerName(userID), userID, position, 4000 * (i + 1), 9000 - 600 * i, out}));
  }
  return {{"info", Value::list({hp, defenders})}};
}

Value hurtRank(Call& call) {
  Clash& clash = clashOf(call);
  const Place place = placeAsked(call, clash);
  Value rows = Value::list();
  for (int i = 0; i < 20; ++i) {
    // Steps of five visit all sixteen areas before repeating, and i in the ID keeps the repeated
    // ones apart. For the second coalition the rows begin with areas 3, 8 and 13.
    const int64_t area = 1 + (i * 5 + place.group) % 16;
    const int64_t userID = firstFoe + area * 100 + 70 + i;
    rows.push(Value::list(
        {unionOf(clash, placeOf(area).group), userID, playerName(userID), 30000 - 1200 * i, i, area}));
  }
  return {{"info", rows}};
}

Value protect(Call& call) {
  yamen::Contest& contest = duelsOf(call);
  refuseOutsideHours();
  return yamen::addProtection(call, contest);
}

const Registered<Handler> handlers[] = {
    {"100000_GC", {enter}},       {"100001_GC", {refreshCities}}, {"100002_GC", {chief}},
    {"100003_GC", {setName}},     {"100004_GC", {mapping}},       {"100005_GC", {claim}},
    {"100007_GC", {notices}},     {"100008_GC", {visits}},        {"100009_GC", {preFight}},
    {"100010_GC", {ready}},       {"100011_GC", {fight}},         {"100012_GC", {oneKey}},
    {"100013_GC", {search}},      {"100014_GC", {rank}},          {"100015_GC", {rankList}},
    {"100016_GC", {cityDetails}}, {"100017_GC", {hurtRank}},      {"100018_GC", {buff}},
    {"100019_GC", {comboAward}},  {"100020_GC", {protect}},
};

// The hours shown to the client; isBattleHours enforces the same 9 and 23 from its own numbers, so
// the two must change together.
const Registered<Activity> activity{calendar, {9, activeType, "逐鹿中原", {{"pStart", 9}, {"pEnd", 23}}}};

}  // namespace
}  // namespace server::unionClash
