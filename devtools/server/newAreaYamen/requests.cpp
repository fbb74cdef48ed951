/*
 * Answers the client's requests for the servant visits of several contests, told apart by the
 * request's rankType. Handlers fetch their state through contestOf, which also starts a new day,
 * and leave the fighting to visits.cpp. A visit begins with a foe from rival, search or a list;
 * ready checks, charges and starts it, and fight, buff or oneKey carry it on. The foe is not
 * stored between the offer and ready: the client sends its id back and foeOf builds it again.
 */
#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/newAreaYamen/visits.hpp"
#include "server/player/role.hpp"
#include "server/shared/visitCharges.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"

namespace server::yamen {
namespace {

// Tells the client how many kills make a notice. visits.cpp applies its own constant of the same
// name, so the two must change together.
constexpr int noticeConditions = 3;
// Ids that search accepts. visitorOf gives 30000 + area * 100 + offset, so area 12 with offset 99
// is 31299, the upper end.
constexpr int64_t oneKeyClosesBefore = timelib::hour, firstStranger = 30001, lastStranger = 31299;

int typeOf(Call& call) { return call["rankType"].asInt(); }

bool takesPart(Call& call) { return contest::holdsVoucher(call.account, typeOf(call)); }

Times datesOf(Call& call) { return times(contest::calendarOf(typeOf(call))); }

// With exactly one hour left it is already closed, as the comparison is strict.
bool isOneKeyOpen(Call& call) { return datesOf(call).aEnd - now() > oneKeyClosesBefore; }

bool isOut(Call& call, const Contest& contest) {
  const Value& outNumber = contest::configOf(typeOf(call))["outNumber"];
  // A contest without outNumber knocks nobody out; where it is set, a score equal to it is already
  // out.
  return outNumber.isPresent() && contest.score <= outNumber.integer();
}

Value areaScores(Call& call) {
  Value rows = Value::list();
  // The row count before the push, plus one, is the area's place, so the order from rankedAreas
  // decides the score. The time is aStart plus 60 seconds times the area number: three minutes
  // after the start for area 3.
  for (const int64_t area : contest::rankedAreas(typeOf(call), call["areaType"].integer()))
    rows.push(Value::list({area, 12 * contest::scoreAt(typeOf(call), rows.size() + 1),
                           mathlib::added(datesOf(call).aStart, mathlib::scaled(area, 60))}));
  return rows;
}

Value protectRows(const Contest& contest) {
  Value rows = Value::list();
  for (const auto& [servantID, name, area] : contest.protections)
    rows.push(Value::list({servantID, name, area}));
  return rows;
}

Value enter(Call& call) {
  Contest& contest = contestOf(call);
  // A player without the voucher may still open the screen, and gets -1 for the servant and
  // "10000+" for the place.
  const bool isPlayer = takesPart(call);
  Value hadFight = Value::list();
  for (const int id : contest.hadFightList) hadFight.push(id);
  // Once a visit has ended, lastType still tells the client which kind it was.
  const FightType type = contest.visit ? contest.visit->type : contest.lastType;
  const Value info =
      Value::list({isPlayer ? proposedServant(call, contest) : -1, contest.noReadVisitNum, contest.fightTimes,
                   contest.nextFightTime, contest.visit ? 1 : 0, contest.score, static_cast<int>(type),
                   contest.haveReceive ? 1 : 0, hadFight, 0, contest.lastCombo, noticeConditions, extraTimes,
                   isOneKeyOpen(call) ? 1 : 0, call.account.allianceID});
  const LastChallenge& last = contest.lastChallenge;
  return {{"info", info},
          {"base", Value::list({areaScores(call), Value::listOf(contest.notices)})},
          {"myInfo", isPlayer ? Value::list({contest::ownPlace, contest.score}) : Value::list({"10000+", 0})},
          {"lastChallenge",
           last.isEmpty() ? Value::list() : Value::list({last.userID, last.name, last.areaType})},
          {"protect", protectRows(contest)}};
}

// Shared by rival and ready. Both need it, because the state can change between the two requests.
// The refusals come in a fixed order, and one running visit blocks another in the same contest.
void checkMayVisit(Call& call, const Contest& contest) {
  if (!datesOf(call).isRunning()) refuse("活动已结束");
  if (!takesPart(call)) refuse("大人暂无资格参与活动");
  if (contest.visit) refuse("已有门客正在战斗中！");
  if (isOut(call, contest)) refuse("大人已被淘汰，无法继续战斗");
}

Value rival(Call& call) {
  Contest& contest = contestOf(call);
  checkMayVisit(call, contest);
  // With the day's fights used up the answer is an empty foe with id 0 instead of a refusal, and
  // no random number is drawn.
  if (contest.fightTimes >= normalTimes + extraTimes) return {{"enemy", Value::list({0, "", 0})}};
  const Foe foe = rivalOf(call, contest);
  return {{"enemy", Value::list({foe.userID, foe.name, foe.areaType})}};
}

Value ready(Call& call) {
  Contest& contest = contestOf(call);
  checkMayVisit(call, contest);
  const auto type = FightType(call["fightType"].asInt());
  const int servantID = call["servantID"].asInt();
  int64_t foeID = call["enemyUserID"].integer(), foeArea = call["enemyAreaType"].integer();
  // startVisit tests the level too, but it runs after the payment; testing here keeps a refused
  // servant from costing anything.
  if (roleOf(call.account).home["servants"][servantID]["lv"].asInt() < 60) refuse("门客等级不足60级");
  // Column 1 of an enemy row is the user id. The iterator is used again after payForVisit, so the
  // enemies must not be added to or removed from in between.
  const auto enemy =
      std::ranges::find_if(contest.enemies, [foeID](const Value& row) { return row[1] == foeID; });
  if (type == FightType::revenge && enemy == contest.enemies.end()) refuse("仇人已不在名单中");
  if (type == FightType::chase && isOwnArea(call, foeArea) && typeOf(call) != 443) refuse("不能追捕本服玩家");
  // Stays below the refusals above, so that they cost nothing, and above the changes below, so
  // that a refused payment leaves the enemy in the list and lastChallenge as it was.
  payForVisit(call, contest, type, servantID);
  if (type == FightType::revenge) contest.enemies.erase(enemy);
  if (type == FightType::challenge) contest.lastChallenge = {foeID, playerName(foeID), foeArea};
  // Id 0 means that the client chose nobody, and a random rival is drawn. Any other id is rebuilt
  // from the id and area sent.
  Foe foe = foeID == 0 ? rivalOf(call, contest) : foeOf(foeID, foeArea);
  return startVisit(call, contest, type, servantID, std::move(foe));
}

Value preFight(Call& call) {
  Contest& contest = contestOf(call);
  if (!contest.visit) refuse("门客已经归来，请重新出使", -7);
  return {{"servant", servantPart(*contest.visit)},
          {"info", infoPart(*contest.visit)},
          {"enemy", enemyPart(*contest.visit)}};
}

Value fight(Call& call) { return fightSlot(call, contestOf(call), call["index"].asInt()); }

Value buff(Call& call) { return {{"info", buyBuff(call, contestOf(call), call["index"].asInt())}}; }

Value oneKey(Call& call) {
  // The early close applies to this request alone; fight has no such check.
  if (!isOneKeyOpen(call)) refuse("活动即将结束，一键功能无法使用");
  return fightAll(call, contestOf(call), call["autoBuyBuff"].asInt());
}

Value comboAward(Call& call) {
  Contest& contest = contestOf(call);
  // Picks the two-argument overload declared for visits.cpp, so this is no recursion.
  return comboAward(call, contest);
}

Value visits(Call& call) {
  Contest& contest = contestOf(call);
  // Opening the list counts as reading it, so the unread number restarts from 0.
  contest.noReadVisitNum = 0;
  return {{"enemy", Value::listOf(contest.enemies)}, {"defend", Value::listOf(contest.defends)}};
}

Value notices(Call& call) {
  Contest& contest = contestOf(call);
  return {{"info", Value::listOf(contest.notices)}, {"canRankList", contest.killInfo}};
}

Value rank(Call& call) {
  const std::vector<int64_t> areas = contest::rankedAreas(typeOf(call), call["areaType"].integer());
  Value rows = Value::list();
  for (int place = 1; place <= 30; ++place) {
    // Thirty places are spread over the areas in turn: with 12 areas, place 13 is back at the
    // first. The list must not be empty, as its size is the divisor.
    const int64_t area = areas[static_cast<size_t>(place - 1) % areas.size()];
    // Area 5 at place 3 gives user 30503, an id that search accepts as well.
    const int64_t userID = visitorOf(area, place);
    rows.push(Value::list({area, playerName(userID), "", 3 * contest::scoreAt(typeOf(call), place), userID}));
  }
  return {{"rank", rows}};
}

Value search(Call& call) {
  const int64_t userID = call["goalUserID"].integer(), area = call["goalAreaType"].integer();
  const bool isChase = call["isChase"] != 0;
  if (userID < firstStranger || userID > lastStranger) refuse("查无此人，请核对编号");
  // The alliance contest sides by alliance; the summit sets every server against every other.
  if (typeOf(call) != 443) {
    if (isChase && isOwnArea(call, area) && typeOf(call) != 223) refuse("不能追捕本服玩家");
    if (!isChase && !isOwnArea(call, area)) refuse("只能保护本服玩家");
  }
  const Value card = playerCard(userID);
  const Foe foe = foeOf(userID, area);
  return {{"enemy", Value::list({card[2], card[14], card[13], card[3], card[5], std::ssize(foe.roster),
                                 foe.score, 1 + userID % 60, area, 0, 0, card[17]})}};
}

Value protect(Call& call) {
  Contest& contest = contestOf(call);
  // Checked before addProtection, which takes the charm, so a player who is out keeps it.
  if (isOut(call, contest)) refuse("大人已被淘汰，无法使用保护符");
  return addProtection(call, contest);
}

// The alliance contest asks its rank lists through the shared contest codes.
const Registered<Handler> handlers[] = {
    {"090000_GC", {enter}},      {"090001_GC", {rival}},      {"090002_GC", {preFight}},
    {"090003_GC", {ready}},      {"090004_GC", {fight}},      {"090005_GC", {buff}},
    {"090006_GC", {comboAward}}, {"090007_GC", {visits}},     {"090008_GC", {notices}},
    {"090009_GC", {rank}},       {"090010_GC", {search}},     {"090011_GC", {oneKey}},
    {"090012_GC", {protect}},    {"140100_GC", {enter}},      {"140101_GC", {rival}},
    {"140102_GC", {preFight}},   {"140103_GC", {ready}},      {"140104_GC", {fight}},
    {"140105_GC", {buff}},       {"140106_GC", {comboAward}}, {"140107_GC", {visits}},
    {"140108_GC", {notices}},    {"140110_GC", {search}},     {"140111_GC", {oneKey}},
    {"140112_GC", {protect}},
};

}  // namespace
}  // namespace server::yamen
