// The debates: yamen visits on the opponent's members, whose hit points fall with every servant beaten.
#include <cmath>

#include "server/calendar.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/newAreaYamen/visits.hpp"
#include "server/refute/war.hpp"
#include "server/shared/visitCharges.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace server::refute {
namespace {

using server::yamen::FightType;

// Passed to refuse when the state of the debate rules the call out, such as a beaten member or a
// visit that has ended.
constexpr int softRefusal = -7;

// The pointer leads into the alliance's own list, so changes made through it are kept. Null means
// the user is not a member.
Member* memberOf(Alliance& alliance, int64_t userID) {
  for (Member& member : alliance.members)
    if (member.userID == userID) return &member;
  return nullptr;
}

// Refuses strangers and beaten members alike, so callers get a target with hit points left. The
// war is const, but the alliance behind its pointer is not, which lets takeDamage write to the
// result.
Member& targetOf(const War& war, int64_t userID) {
  Member* member = memberOf(*war.two, userID);
  if (!member) refuse("目标不在对方联盟中", softRefusal);
  if (member->hp <= 0) refuse("目标已被淘汰", softRefusal);
  return *member;
}

// The leader can be attacked once the alliance's remaining share falls below leaderThreshold
// percent. The count of the living includes the leader, so a leader left alone is open to attack
// at any percentage.
bool isLeaderShielded(const War& war, const Member& target) {
  int alive = 0;
  for (const Member& member : war.two->members) alive += member.hp > 0 ? 1 : 0;
  return target.post == 1 && alive > 1 && percentLeft(*war.two) * 100 >= leaderThreshold;
}

// The player must belong to the first side of an own war, hold the voucher and still have hit
// points.
void checkOwnSide(Call& call, const War& war) {
  const Member* own = memberOf(*war.one, call.account.userID);
  if (!war.isOwn || !own || !contest::holdsVoucher(call.account, type))
    refuse("大人没有凭证，无法参与该活动");
  if (own->hp <= 0) refuse("大人已被淘汰", softRefusal);
}

// Each servant beaten takes its share of the member's full hit points.
int64_t shareOf(const Member& member, const yamen::Visit& visit) {
  // The lower bound of 1 avoids dividing by zero for an empty roster. Rounding up lets a full
  // roster bring down a full member: 100 hit points over 3 servants give 34 each, where 33 would
  // leave one point. takeDamage cuts off the excess.
  const auto roster = std::max<int64_t>(1, std::ssize(visit.foe.roster));
  return static_cast<int64_t>(
      std::ceil(static_cast<double>(bloodOf(member.post)) / static_cast<double>(roster)));
}

// Reads visitBegan, so ready must set the new start before it builds its answer.
Value attach(Call& call, const Member& target) {
  return Value::list({target.post, knockoutOf(call).visitBegan, target.userID});
}

// Overwrites two cells of the enemy part with the debate's own values: 5 becomes the member's hit
// points, 6 the three morale bonuses at 5 per point. The part is put back into the answer after
// the change.
Value withDebate(Call& call, Value answer, const War& war, const Member& target) {
  Value enemy = answer["enemy"];
  enemy.set(5, target.hp);
  enemy.set(6, Value::list({5 * war.two->morale[0], 5 * war.two->morale[1], 5 * war.two->morale[2]}));
  return answer.set("enemy", enemy).set("Attach", attach(call, target));
}

// Hit points, the report line and the streak once servants are beaten.
struct Blow {
  // isOver says that the visit has ended with this blow. Only then is a report written.
  int beaten = 0;
  int64_t share = 0;
  FightType kind = FightType::arrest;
  int servantID = 0;
  bool isOneKey = false, isOver = false;
};

int64_t takeDamage(Call& call, const War& war, Member& target, const Blow& blow) {
  const auto [beaten, share, kind, servantID, isOneKey, isOver] = blow;
  Knockout& knockout = knockoutOf(call);
  // Capped at what the member has left, so hit points stop at 0 and the damage credited is what
  // was really taken: 3 beaten at 34 each against 80 left gives 80.
  const int64_t damage = std::min(target.hp, share * beaten);
  target.hp -= damage;
  knockout.damage[call.account.userID] += damage;
  // A nickname is stored here only for the blow that brings a leader to 0.
  if (target.hp <= 0 && target.post == 1) knockout.leaderKiller = call.account.nickName;
  // The hit points and the damage tally are already updated. A blow in mid-visit, or one without
  // damage, adds no report.
  if (!isOver || damage == 0) return damage;
  const int wiped = target.hp <= 0 ? 1 : 0;
  // Inserted at the front, so the newest report comes first.
  knockout.reports.insert(
      knockout.reports.begin(),
      Value::list({call.account.userID, call.account.nickName, servantID, 0, target.name, beaten,
                   timelib::formatMDHMTime(now()), wiped, 0, beaten, static_cast<int>(kind), war.one->area, 0,
                   war.one->id, isOneKey ? 1 : 0, damage, wiped}));
  // The announcement changes only when the previous best is beaten; an equal count leaves the
  // earlier one.
  if (beaten > knockout.lastKill) {
    knockout.lastKill = beaten;
    debateOf(call).killInfo = Value::list(
        {beaten, call.account.nickName, target.name, war.one->area, war.two->area, war.one->id, war.two->id});
  }
  return damage;
}

// Offers the first living, unshielded member who is not the one offered last. Asking again moves
// between the first two who qualify: A, then B, then A. If the only one left was just offered, the
// answer is id 0 with an empty name.
Value rival(Call& call) {
  const War war = fightingWar(call);
  checkOwnSide(call, war);
  Knockout& knockout = knockoutOf(call);
  for (const Member& member : war.two->members) {
    if (member.hp > 0 && !isLeaderShielded(war, member) &&
        member.userID != knockout.cachedRival.value_or(0)) {
      knockout.cachedRival = member.userID;
      return {{"info", Value::list({member.userID, member.name})}};
    }
  }
  return {{"info", Value::list({0, ""})}};
}

// A debate's visits, in its own words.
constexpr yamen::VisitWords debateWords{.spent = "今日论战次数已用完",
                                        .noExtra = "暂不可额外论战",
                                        .servantSent = "该门客本轮已出使",
                                        .unknownKind = "论战类型有误"};

// Starts a visit and stores what the later calls need: the visit in the contest, the target's id
// and the start time in the knockout. The checks on war, target and shield all stand before the
// payment, so a call they refuse costs nothing.
Value ready(Call& call) {
  const War war = fightingWar(call);
  checkOwnSide(call, war);
  yamen::Contest& contest = debateOf(call);
  if (contest.visit) refuse("已有门客正在战斗中！");
  const auto kind = FightType(call["fightType"].asInt());
  Member& target = targetOf(war, call["enemyUserID"].integer());
  // Revenge is exempt from the leader's shield.
  if (kind != FightType::revenge && isLeaderShielded(war, target))
    refuse(stringUtil::format("联盟血量低于{1}%前无法挑战或追捕盟主", leaderThreshold), softRefusal);
  const int servantID = call["servantID"].asInt();
  yamen::payForVisit(call, contest, kind, servantID, debateWords);
  if (kind == FightType::challenge) contest.lastChallenge = {target.userID, target.name, war.two->area};
  // The foe comes from the yamen code and is then fitted to the debate: its score carries the
  // member's hit points, and each point of morale adds 5 to fight, skill and hp.
  yamen::Foe foe = yamen::foeOf(target.userID, war.two->area);
  foe.name = target.name;
  foe.score = target.hp;
  foe.fightAdd = 5 * war.two->morale[0];
  foe.skillAdd = 5 * war.two->morale[1];
  foe.hpAdd = 5 * war.two->morale[2];
  Knockout& knockout = knockoutOf(call);
  // A started visit forgets the last offer, so rival may name that member again.
  knockout.cachedRival.reset();
  knockout.visitedID = target.userID;
  // Set before startVisit and withDebate run, because the answer carries this time and isTimedOut
  // counts from it.
  knockout.visitBegan = now();
  return withDebate(call, yamen::startVisit(call, contest, kind, servantID, std::move(foe)), war, target);
}

// The last second still counts: the visit ends only after debateMinutes have fully passed.
bool isTimedOut(Call& call) { return now() > knockoutOf(call).visitBegan + debateMinutes * timelib::minute; }

// Resumes a running visit, or closes one whose time is up. The two answers differ in fightInfo,
// which is empty while the visit goes on.
Value preFight(Call& call) {
  yamen::Contest& contest = debateOf(call);
  if (!contest.visit) refuse("门客已经归来，请重新出使", softRefusal);
  const War war = warOf(call, currentRound());
  Member& target = targetOf(war, knockoutOf(call).visitedID);
  if (isTimedOut(call)) {
    // Copied before the reset, because the answer still needs the kills and the size of the
    // roster.
    const yamen::Visit visit = *contest.visit;
    contest.visit.reset();
    // Set before the answer is built so that it carries the new time. Other kinds of visit leave
    // the waiting time alone.
    if (visit.type == FightType::arrest) contest.nextFightTime = now() + 20 * timelib::minute;
    return {
        {"fightInfo", Value::list({target.name, yamen::proposedServant(call, contest), contest.nextFightTime,
                                   contest.fightTimes, visit.kills, std::ssize(visit.foe.roster)})},
        {"notice", Value::listOf(knockoutOf(call).reports)}};
  }
  const Value answer{{"servant", yamen::servantPart(*contest.visit)},
                     {"info", yamen::infoPart(*contest.visit)},
                     {"enemy", yamen::enemyPart(*contest.visit)},
                     {"fightInfo", Value::list()}};
  return withDebate(call, answer, war, target);
}

Value fight(Call& call) {
  yamen::Contest& contest = debateOf(call);
  if (contest.visit && isTimedOut(call)) refuse("论战时间已到，本次论战结束", softRefusal);
  const War war = fightingWar(call);
  Member& target = targetOf(war, knockoutOf(call).visitedID);
  if (!contest.visit) refuse("门客已经归来，请重新出使", softRefusal);
  // Taken before the fight, since fightSlot can end the visit and its roster, kind and servant
  // would then be gone.
  const Blow blow{.beaten = 1,
                  .share = shareOf(target, *contest.visit),
                  .kind = contest.visit->type,
                  .servantID = contest.visit->servantID};
  Value answer = yamen::fightSlot(call, contest, call["index"].asInt());
  const bool isWon = answer["info"][2].integer() > 0;
  Blow landed = blow;
  // An empty visit after the fight means that this was its last one.
  landed.isOver = !contest.visit;
  // Only a win costs the member hit points; after a loss the damage is 0.
  const int64_t damage = isWon ? takeDamage(call, war, target, landed) : 0;
  // The running visit keeps its own copy of the hit points as the foe's score, which has to follow
  // the member's.
  if (contest.visit) contest.visit->foe.score = target.hp;
  Value info = answer["info"];
  info.set(7, target.hp);
  answer.set("info", info);
  const Value result = answer["result"];
  // The damage to hit points takes cells 2 and 4, while cells 1 and 3 stay as the yamen fight gave
  // them.
  answer.set("result", Value::list({result[1], damage, result[3], damage}));
  return answer.set("notice", Value::listOf(knockoutOf(call).reports));
}

Value buff(Call& call) { return {{"info", yamen::buyBuff(call, debateOf(call), call["index"].asInt())}}; }

Value oneKey(Call& call) {
  const War war = fightingWar(call);
  yamen::Contest& contest = debateOf(call);
  if (!contest.visit) refuse("门客已经归来，请重新出使", softRefusal);
  Member& target = targetOf(war, knockoutOf(call).visitedID);
  // As in fight, the visit's details are read before it is fought out. isOver is fixed to true, so
  // any damage yields one report for the whole run.
  Blow blow{.share = shareOf(target, *contest.visit),
            .kind = contest.visit->type,
            .servantID = contest.visit->servantID,
            .isOneKey = true,
            .isOver = true};
  Value answer = yamen::fightAll(call, contest, call["autoBuyBuff"].asInt());
  // Known only after the fights: cell 5 of info gives the number beaten, which takeDamage
  // multiplies by the share.
  blow.beaten = answer["info"][5].asInt();
  const int64_t damage = takeDamage(call, war, target, blow);
  const Value result = answer["result"];
  answer.set("result", Value::list({result[1], damage, result[3], result[4], target.hp}));
  return answer.set("notice", Value::listOf(knockoutOf(call).reports));
}

Value comboAward(Call& call) {
  yamen::Contest& contest = debateOf(call);
  return yamen::comboAward(call, contest);
}

Value memberCard(Call& call) {
  Knockout& knockout = knockoutOf(call);
  const int64_t userID = call["clickUserID"].integer();
  // Both sides are searched, so a card can be opened for an ally or an opponent.
  for (Alliance& alliance : knockout.alliances) {
    const Member* member = memberOf(alliance, userID);
    if (!member) continue;
    const yamen::Foe foe = yamen::foeOf(userID, alliance.area);
    Value log = Value::list();
    for (const Value& row : knockout.defends)
      if (row[15] == userID) log.push(Value::list({row[3], 1, -row[12].integer(), row[7]}));
    // The second figure is derived from the id and so stays the same on every call: 20001 % 997 =
    // 61 gives 126,100,000. For members other than the player the last figure also comes from the
    // id and lies between 0 and 4.
    return {{"info", Value::list({member->hp, 120'000'000 + userID % 997 * 100'000, std::ssize(foe.roster),
                                  knockout.damage[userID],
                                  userID == call.account.userID ? knockout.lastKill : userID % 5})},
            {"attackedLog", log}};
  }
  refuse("查无此人");
}

Value reports(Call& call) {
  return {{"info", Value::listOf(knockoutOf(call).reports)}, {"canRankList", debateOf(call).killInfo}};
}

Value visits(Call& call) {
  Knockout& knockout = knockoutOf(call);
  // Runs before the lists are read, so the answer includes what it adds. Opening this page also
  // clears the count of unread visits.
  seedDefences(call, warOf(call, currentRound()));
  debateOf(call).noReadVisitNum = 0;
  return {{"enemy", Value::listOf(knockout.foes)}, {"defend", Value::listOf(knockout.defends)}};
}

// A debate runs from rival to ready, then through fight or oneKey. The fighting calls send no
// target and rely on the one ready stored.
const Registered<Handler> handlers[] = {
    {"190007_GC", {memberCard}}, {"190008_GC", {reports}},    {"190009_GC", {rival}},
    {"190010_GC", {preFight}},   {"190011_GC", {ready}},      {"190012_GC", {fight}},
    {"190013_GC", {buff}},       {"190014_GC", {comboAward}}, {"190015_GC", {oneKey}},
    {"190016_GC", {visits}},
};

}  // namespace
}  // namespace server::refute
