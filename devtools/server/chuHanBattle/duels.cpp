// The siege's yamen duels: the shared visits, aimed at the other camp's living generals, whose damage taken
// and the attacker's damage caused grow by each servant beaten.
#include "server/account.hpp"
#include "server/cards/players.hpp"
#include "server/chuHanBattle/siege.hpp"
#include "server/newAreaYamen/visits.hpp"
#include "server/shared/visitCharges.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"

namespace server::chuHan {
namespace {

using server::yamen::FightType;
namespace visits = server::yamen;

constexpr int softRefusal = -7, noticeConditions = 3;
constexpr int64_t oneKeyPause = 5 * timelib::minute;

// The start belongs to the fight and the end does not.
bool isFighting(const Siege& siege) { return now() >= dates().aStart && now() < fightingEnd(siege); }

// Gives the first round end still ahead, which relies on roundsOf listing the rounds in order of
// time. After the last of them the end of the fighting takes its place.
int64_t nextOutTime(const Siege& siege) {
  for (const Round& round : roundsOf(dates())) {
    if (round.outTime > now()) return round.outTime;
  }
  return fightingEnd(siege);
}

bool isOneKeyOpen(const Siege& siege) {
  // The pause must be exceeded: with exactly 300 seconds left the one-key fight is closed, with
  // 301 it is open.
  return isFighting(siege) && nextOutTime(siege) - now() > oneKeyPause;
}

void checkMayVisit(Call& call, const Siege& siege, const visits::Contest& contest) {
  // isFighting is false before the start as well, so this test must come first or an early visitor
  // would be told that the fight has ended.
  if (now() < dates().aStart) refuse("活动尚未开始");
  if (!isFighting(siege)) refuse("本次战斗已结束", softRefusal);
  if (!holdsRight(call)) refuse("大人暂无资格参与活动");
  if (contest.visit) refuse("已有门客正在战斗中！");
}

const General& targetOf(Siege& siege, int64_t userID) {
  const General* general = generalOf(siege, userID);
  // The null test must stand first in the condition. The code below dereferences the general, so
  // it counts on refuse not returning.
  if (!general || general->camp == siege.ownCamp) refuse("只能论战敌方阵营将军");
  if (isOut(*general)) refuse("该将军已被淘汰，请另选对手", softRefusal);
  return *general;
}

// The shared notices name an alliance where the siege names the attacker's camp.
Value campNotices(const std::vector<Value>& notices) {
  Value rows = Value::list();
  // Cell 12 of a notice holds the attacker's area, from which the camp for cell 15 is found.
  for (Value row : notices) rows.push(row.set(15, campOfArea(row[12].integer())));
  return rows;
}

Value hadFightRows(const visits::Contest& contest) {
  Value rows = Value::list();
  for (const int id : contest.hadFightList) rows.push(id);
  return rows;
}

Value enter(Call& call) {
  Siege& siege = siegeOf(call);
  visits::Contest& contest = visits::contestOf(call);
  const General* own = ownGeneral(siege);
  // A running visit decides the type shown; between visits it is the type of the last one.
  const FightType type = contest.visit ? contest.visit->type : contest.lastType;
  // A player without the right to take part gets -1 in place of a proposed servant.
  const Value info =
      Value::list({holdsRight(call) ? visits::proposedServant(call, contest) : -1, contest.noReadVisitNum,
                   contest.fightTimes, contest.nextFightTime, contest.visit ? 1 : 0, 0,
                   static_cast<int>(type), contest.haveReceive ? 1 : 0, hadFightRows(contest), 0,
                   contest.lastCombo, noticeConditions, visits::extraTimes, isOneKeyOpen(siege) ? 1 : 0, 0});
  const int personal = personalPlace(call, siege);
  // The player may have no general in the siege, so own can be null; the row then keeps its four
  // cells with -1 as the place.
  const Value generalPart =
      own ? Value::list({generalPlace(siege, own->userID), own->hurt, own->hits, generalRow(*own)[7]})
          : Value::list({-1, 0, 0, 0});
  const server::yamen::LastChallenge& last = contest.lastChallenge;
  return {
      {"schoolInfo", info},
      {"firstNotice", campNotices(contest.notices)},
      {"lastChallenge",
       last.isEmpty() ? Value::list() : Value::list({last.userID, last.name, last.areaType})},
      {"npcRank", generalRows(siege)},
      {"userRankInfo", personalRows(call, siege)},
      {"myRank", Value::list({Value::list({personal == 0 ? -1 : personal, siege.causeHurt}), generalPart})}};
}

Value notices(Call& call) {
  const visits::Contest& contest = visits::contestOf(call);
  return {{"info", campNotices(contest.notices)}, {"extraNotice", contest.killInfo}};
}

// Who came by: an attack on the player, and one on another general of his camp.
void fillDefends(Siege& siege) {
  // The lists are made once and kept in the siege, so later requests show the same attacks. One
  // filled list is enough to stop, since the player's own stays empty when he has no general.
  if (!siege.myDefends.empty() || !siege.campDefends.empty()) return;
  const General* own = ownGeneral(siege);
  std::vector<const General*> ownCamp;
  for (const General& general : siege.generals) {
    // The player's own general is left out because attacks on him go to the other list. At least
    // one other general must remain in the camp, as the size of this list divides the index below.
    if (general.camp == siege.ownCamp && !general.isOwn) ownCamp.push_back(&general);
  }
  for (int i = 0; i < 6; ++i) {
    // Attackers get areas of the other parity: camp 1 sees 2, 4, 6, 8, 2, 4 and the other camp 1,
    // 3, 5, 7, 1, 3.
    const int64_t attacker = 43100 + 7 * i, area = siege.ownCamp == 1 ? 2 + 2 * (i % 4) : 1 + 2 * (i % 4);
    // The types run 1, 3, 5, 3, 1, 5 for i from 0 to 5.
    const int type = i % 3 == 2 ? 5 : 1 + 2 * (i % 2);
    const bool isOwnWipe = i == 3, isCampWipe = i == 4;
    const int beaten = 1 + i % 4, campBeaten = isCampWipe ? 5 : beaten;
    // Losses are negative, and type 5 counts double, as hurtOf does for a chase: at i = 2 three
    // servants are beaten and the loss is -6. At i = 4 the camp's row has five beaten and a loss
    // of -5.
    const int64_t hurt = -(type == 5 ? 2 : 1) * beaten, campHurt = -(type == 5 ? 2 : 1) * campBeaten;
    const int64_t time = now() - 1800 * (i + 1);
    // The player's list gets the first four attacks and the camp's list gets six, each of those
    // ten minutes older than its counterpart.
    if (own && i < 4)
      siege.myDefends.push_back(Value::list({area, attacker, playerName(attacker), 1 + (i * 11) % 60, time,
                                             beaten, hurt, type, isOwnWipe ? 1 : 0, 1 + i, i == 1 ? 1 : 0}));
    const General& defender = *ownCamp[static_cast<size_t>(i) % ownCamp.size()];
    siege.campDefends.push_back(
        Value::list({area, attacker + 1, playerName(attacker + 1), 1 + (i * 7) % 60, time - 600,
                     defender.name, defender.userID, defender.areaType, campBeaten, campHurt, type,
                     isCampWipe ? 1 : 0, 2 + i, i == 2 ? 1 : 0}));
  }
}

Value defends(Call& call) {
  Siege& siege = siegeOf(call);
  visits::Contest& contest = visits::contestOf(call);
  fillDefends(siege);
  // Opening the list counts as reading it, so the unread number that enter sends goes back to 0.
  contest.noReadVisitNum = 0;
  const General* own = ownGeneral(siege);
  return {{"info", Value::list({own ? own->hits : 0})},
          {"myDefend", Value::listOf(siege.myDefends)},
          {"teamDefend", Value::listOf(siege.campDefends)}};
}

// A living general of the other camp, at random; none once the day's visits are used up.
const General* proposedRival(const Siege& siege, visits::Contest& contest) {
  std::vector<const General*> targets;
  for (const General& general : siege.generals) {
    if (general.camp != siege.ownCamp && !isOut(general)) targets.push_back(&general);
  }
  // The empty test also guards the draw below, whose upper bound would otherwise be -1.
  if (targets.empty() || contest.fightTimes >= visits::normalTimes + visits::extraTimes) return nullptr;
  return targets[static_cast<size_t>(contest.chance.between(0, std::ssize(targets) - 1))];
}

Value rival(Call& call) {
  Siege& siege = siegeOf(call);
  visits::Contest& contest = visits::contestOf(call);
  checkMayVisit(call, siege, contest);
  // The proposal is not stored. The client sends the chosen id back with its ready request, where
  // targetOf checks it afresh, because the general may have been beaten out in the meantime.
  const General* picked = proposedRival(siege, contest);
  if (!picked) return {{"info", Value::list({0, 0, "", 0})}};
  return {{"info", Value::list({picked->camp, picked->userID, picked->name, picked->areaType})}};
}

Value preFight(Call& call) {
  const visits::Contest& contest = visits::contestOf(call);
  // This request changes nothing in the contest; it describes the visit under way, and so needs
  // one to exist.
  if (!contest.visit) refuse("门客已经归来，请重新出使", softRefusal);
  return {{"servant", visits::servantPart(*contest.visit)},
          {"info", visits::infoPart(*contest.visit)},
          {"enemy", visits::enemyPart(*contest.visit)}};
}

Value ready(Call& call) {
  Siege& siege = siegeOf(call);
  visits::Contest& contest = visits::contestOf(call);
  checkMayVisit(call, siege, contest);
  const auto type = FightType(call["fightType"].asInt());
  const int servantID = call["servantID"].asInt();
  // An extra arrest names no one: the server proposes the rival, as for the rival request.
  const General* proposed = nullptr;
  // An extra arrest that does name an enemy goes through targetOf like the other types.
  if (type == FightType::extraArrest && call["enemyUserID"].integer() == 0) {
    proposed = proposedRival(siege, contest);
    if (!proposed) refuse("暂时未获取对手，请稍后再试！");
  }
  // The target refers to a general inside the siege, so the list of generals must not change while
  // it is in use below.
  const General& target = proposed ? *proposed : targetOf(siege, call["enemyUserID"].integer());
  // The siege has no enemies' list to take revenge on.
  if (type == FightType::revenge) refuse("出使类型有误");
  // Payment comes after the checks of target and type and before the contest and siege record the
  // visit, so a refusal up to here leaves no trace of a target.
  visits::payForVisit(call, contest, type, servantID);
  if (type == FightType::challenge) contest.lastChallenge = {target.userID, target.name, target.areaType};
  visits::Foe foe = visits::foeOf(target.userID, target.areaType);
  // Name and score come from the siege's general, with the damage he has taken as his score.
  foe.name = target.name;
  foe.score = target.hurt;
  // addHurt finds the general through this id during the fights that follow, so it must be set for
  // each new visit.
  siege.visitedGeneral = target.userID;
  return visits::startVisit(call, contest, type, servantID, std::move(foe));
}

// Each servant beaten adds one to both sides' damage, two in a chase.
int64_t hurtOf(FightType type, int64_t beaten) { return (type == FightType::chase ? 2 : 1) * beaten; }

int64_t addHurt(Siege& siege, int64_t hurt) {
  // The player's own total grows even when no visited general is found; the answer is then 0.
  // Otherwise it is the general's total damage after this blow.
  siege.causeHurt += hurt;
  General* general = siege.visitedGeneral ? generalOf(siege, *siege.visitedGeneral) : nullptr;
  if (!general) return 0;
  general->hurt += hurt;
  // A lost fight brings 0 damage and does not count as a hit.
  general->hits += hurt > 0 ? 1 : 0;
  return general->hurt;
}

Value fight(Call& call) {
  Siege& siege = siegeOf(call);
  visits::Contest& contest = visits::contestOf(call);
  // The type is read before the fight, so that it is still known should fightSlot end the visit.
  const FightType type = contest.visit ? contest.visit->type : FightType::none;
  Value answer = visits::fightSlot(call, contest, call["index"].asInt());
  // A value above 0 in cell 2 counts as one servant beaten, which makes 1 damage, or 2 in a chase.
  const int64_t hurt = answer["info"][2].integer() > 0 ? hurtOf(type, 1) : 0;
  // Cell 7 of info takes the general's new total, while cell 2 of result takes the damage of this
  // fight alone.
  answer.slot("info").set(7, addHurt(siege, hurt));
  answer.slot("result").set(2, hurt);
  answer.set("notice", campNotices(contest.notices));
  return answer;
}

Value buff(Call& call) {
  return {{"info", visits::buyBuff(call, visits::contestOf(call), call["index"].asInt())}};
}

Value oneKey(Call& call) {
  Siege& siege = siegeOf(call);
  if (!isOneKeyOpen(siege)) refuse("轮次即将结束，一键功能无法使用");
  visits::Contest& contest = visits::contestOf(call);
  const FightType type = contest.visit ? contest.visit->type : FightType::none;
  Value answer = visits::fightAll(call, contest, call["autoBuyBuff"].asInt());
  // Cell 5 of info is the number of servants beaten in the whole run: 6 beaten in a chase make 12
  // damage. It is added in one call, so the general's hits rise by one at most.
  const int64_t hurt = hurtOf(type, answer["info"][5].integer());
  addHurt(siege, hurt);
  answer.slot("result").set(2, hurt);
  // The notices are converted after the fights, so that those added by this run are included.
  answer.set("notice", campNotices(contest.notices));
  return answer;
}

Value comboAward(Call& call) {
  visits::Contest& contest = visits::contestOf(call);
  return visits::comboAward(call, contest);
}

const Registered<Handler> handlers[] = {
    {"320004_GC", {enter}},      {"320006_GC", {notices}}, {"320007_GC", {defends}}, {"320008_GC", {rival}},
    {"320009_GC", {preFight}},   {"320010_GC", {ready}},   {"320011_GC", {fight}},   {"320012_GC", {buff}},
    {"320013_GC", {comboAward}}, {"320014_GC", {oneKey}},
};

}  // namespace
}  // namespace server::chuHan
