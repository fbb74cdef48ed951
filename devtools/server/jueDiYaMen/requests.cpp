/*
 * Handles the duel requests of both releases, with an Edition choosing the stand, the dates and
 * the answer's shape. A request first takes the stand, which applies any eliminations due, then
 * the shared yamen contest kept under the edition's type. rival proposes a foe, ready pays and
 * starts the visit, preFight shows it again and fight plays a slot of it, while oneKey draws,
 * starts and plays in one call. Gained points go back into the stand through score, so duels move
 * the ranking and with it the next elimination.
 */
#include "server/calendar.hpp"
#include "server/jueDiYaMen/stand.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/newAreaYamen/visits.hpp"
#include "server/shared/awards.hpp"
#include "server/shared/visitCharges.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"

namespace server::jueDiYaMen {
namespace {

namespace yamen = server::yamen;
using server::yamen::FightType;

constexpr int noticeConditions = 3;
// In seconds, like now() and the schedule's outTime, with which isOneKeyOpen compares it.
constexpr int64_t oneKeyClosesBefore = 30 * timelib::minute;

Times dates(const Edition& edition) { return times(edition.calendar); }

std::string allianceNameOf(const Stand& stand, const Member& member) {
  for (const Alliance& alliance : stand.alliances) {
    if (alliance.areaType == member.areaType && alliance.allianceID == member.allianceID)
      return alliance.name;
  }
  return "";
}

// The living members outside the player's alliance, best score first, as survivors sorts them. An
// alliance is known by area and ID together, so a rival from another area with the same alliance
// ID still counts.
std::vector<const Member*> rivalsOf(Call& call, Stand& stand) {
  const Member& own = ownMember(call, stand);
  std::vector<const Member*> rivals;
  for (const Member* member : survivors(stand)) {
    if (member->allianceID != own.allianceID || member->areaType != own.areaType) rivals.push_back(member);
  }
  return rivals;
}

// Who came to the yamen and who made the notices are rivals of the contest, so that a revenge or a
// challenge finds them.
void keepRivalWorld(Call& call, Stand& stand, yamen::Contest& contest) {
  // The conditional makes a copy, whose life the reference extends, so `first` does not point into
  // the list that is cleared below.
  const Value& first = contest.enemies.empty() ? Value() : contest.enemies.front();
  // If the first visitor is a member of this stand, the lists are already the contest's own and
  // stay as they are. memberOf also finds eliminated members, so a visitor's elimination does not
  // rebuild them.
  if (first.isPresent() && memberOf(stand, first[7].integer(), first[1].integer())) return;
  const std::vector<const Member*> rivals = rivalsOf(call, stand);
  const bool hasOwnShapes = stand.edition->hasOwnShapes;
  constexpr size_t enemies = 5, notices = 8;
  contest.enemies.clear();
  contest.notices.clear();
  for (size_t i = 0; i < rivals.size() && i < notices; ++i) {
    const Member& rival = *rivals[i];
    // Counts from 1 and spaces the made-up rows: the first enemy came 1800 seconds ago with value
    // 19, the fifth 9000 seconds ago with value 15.
    const auto index = int64_t(i) + 1;
    if (i < enemies)
      contest.enemies.push_back(Value::list(
          {rival.userID, rival.name, rival.score, 20 - index, 30000000 + 1000 * rival.userID,
           now() - 1800 * index, rival.areaType, rival.allianceID, allianceNameOf(stand, rival)}));
    // The next rival in the ranking is the victim, and the last one wraps round to the first.
    const Member& victim = *rivals[(i + 1) % rivals.size()];
    const bool isAll = i % 3 == 0;
    // For the first rival (i 0, index 1) field 3 is 14, field 6 is 8, field 8 is 1, field 10 is 3
    // and field 11 is 2. The alliance ID stands in field 15 for an edition with its own shapes and
    // in field 14 otherwise, with 0 in the other.
    contest.notices.push_back(
        Value::list({rival.userID, rival.name, 1 + (index * 13) % 60, 0, victim.name,
                     isAll ? 8 : 3 + index % 4, timelib::formatMDHMTime(now() - 900 * index), isAll ? 1 : 0,
                     0, 2 + index % 4, i % 5 == 4 ? 5 : 1 + index % 3, rival.areaType, 0,
                     hasOwnShapes ? 0 : rival.allianceID, hasOwnShapes ? rival.allianceID : 0}));
  }
  // Without rivals there is no first notice to read, so killInfo is left as it was.
  if (contest.notices.empty()) return;
  const Value& top = contest.notices.front();
  contest.killInfo =
      Value::list({6, top[2], top[5], top[12], top[12], top[15], 2000 + top[1].integer() % 14});
}

// The shared yamen keeps a player's duels by the contest's type.
yamen::Contest& duelsOf(Call& call, const Edition& edition) {
  // contestOf receives nothing but the call, so the type has to be in its fields before that line
  // runs.
  call.fields.set("rankType", edition.activeType);
  yamen::Contest& contest = yamen::contestOf(call);
  keepRivalWorld(call, standOf(call, edition), contest);
  return contest;
}

// Closed in the last 30 minutes before each elimination in the schedule. With an elimination at
// 12:00 it closes at 11:30 and opens again at 12:00 sharp, when `left` is 0, provided the contest
// still runs.
bool isOneKeyOpen(const Edition& edition) {
  const Value& schedule = table(edition.schedule);
  for (const Value& entry : schedule) {
    const int64_t left = entry["outTime"].integer() - now();
    if (left > 0 && left <= oneKeyClosesBefore) return false;
  }
  return dates(edition).isRunning();
}

// The shared gate of rival and ready. A visit under way is refused here, so neither can draw or
// start a second one before the first has ended.
void checkMayFight(Call& call, Stand& stand, const yamen::Contest& contest) {
  if (!dates(*stand.edition).isRunning()) refuse("活动已结束");
  if (!contest::holdsVoucher(call.account, stand.edition->activeType)) refuse("大人暂无资格参与活动");
  if (!ownMember(call, stand).survives()) refuse("大人已被淘汰，无法继续战斗");
  if (contest.visit) refuse("已有门客正在战斗中！");
}

// The first release's servant row: level, props, attributes, honour, skill rows.
Value servantRow(const yamen::Visit& visit) {
  return Value::list(
      {visit.lv, 0, Value::list({visit.totalAttr}), visit.honorID,
       Value::list({Value::list({1, visit.critLevel}), Value::list({2, visit.critAddLevel})})});
}

// An edition without its own shapes sends the shared yamen parts untouched. Otherwise the servant
// becomes a short row, info field 5 is replaced by the player's star, field 6 of the enemy is
// dropped and a skin list is added.
Value preFightPart(Call& call, const Edition& edition, const yamen::Visit& visit) {
  if (!edition.hasOwnShapes)
    return {{"servant", yamen::servantPart(visit)},
            {"info", yamen::infoPart(visit)},
            {"enemy", yamen::enemyPart(visit)}};
  Value info = yamen::infoPart(visit);
  info.set(5, yamen::starOf(call.account));
  Value enemy = yamen::enemyPart(visit);
  enemy.erase(6);
  Value skins = Value::list();
  for (const yamen::RosterServant& servant : visit.foe.roster) {
    // Servants whose ID divides by 9 get a skin: servant 18 gives the row 18, 9018, 0.
    if (servant.servantID % 9 == 0) skins.push(Value::list({servant.servantID, 9000 + servant.servantID, 0}));
  }
  return {{"servant", servantRow(visit)}, {"info", info}, {"enemy", enemy}, {"skin", skins}};
}

}  // namespace

Value duelInfo(Call& call, const Edition& edition) {
  Stand& stand = standOf(call, edition);
  yamen::Contest& contest = duelsOf(call, edition);
  Value hadFight = Value::list();
  for (const int id : contest.hadFightList) hadFight.push(id);
  // A running visit decides the type; between visits the last one is shown.
  const FightType type = contest.visit ? contest.visit->type : contest.lastType;
  const Member& own = ownMember(call, stand);
  // An eliminated player is sent -1 in place of a proposed servant. The row has sixteen fields,
  // and the second release's entry adds a seventeenth, so a field put in here would shift that
  // one.
  return Value::list({own.survives() ? yamen::proposedServant(call, contest) : -1, contest.noReadVisitNum,
                      contest.fightTimes, contest.nextFightTime, contest.visit ? 1 : 0, own.score,
                      static_cast<int>(type), contest.haveReceive ? 1 : 0, hadFight,
                      Value::listOf(contest.notices), contest.lastCombo, noticeConditions, yamen::extraTimes,
                      isOneKeyOpen(edition) ? 1 : 0, 0, own.allianceID});
}

// The second release also names the alliance of the one challenged.
Value lastChallengeOf(Call& call, const Edition& edition) {
  const server::yamen::LastChallenge& last = duelsOf(call, edition).lastChallenge;
  if (last.isEmpty()) return Value::list();
  Value row = Value::list({last.userID, last.name, last.areaType});
  // Looks among all members, eliminated ones too, so the alliance is still named after the
  // challenged player is out; 0 stands for someone who is not in this stand.
  const Member* challenged = memberOf(standOf(call, edition), last.areaType, last.userID);
  if (!edition.hasOwnShapes) row.push(challenged ? challenged->allianceID : 0);
  return row;
}

namespace {

Value enter(Call& call) {
  Stand& stand = standOf(call, firstEdition);
  return withState(stand, {{"info", duelInfo(call, firstEdition)},
                           {"rank", rankPart(stand)},
                           {"allianceRank", allianceRankPart(stand)}});
}

Value rival(Call& call, const Edition& edition) {
  Stand& stand = standOf(call, edition);
  yamen::Contest& contest = duelsOf(call, edition);
  checkMayFight(call, stand, contest);
  const Member& own = ownMember(call, stand);
  std::vector<const Member*> foes;
  for (const Member* member : survivors(stand)) {
    if (member->allianceID != own.allianceID || member->areaType != own.areaType) foes.push_back(member);
  }
  // No foe left, or normal and extra duels used up, gives an enemy with ID 0 instead of a refusal.
  // oneKey relies on that 0 to tell that nobody was drawn.
  if (foes.empty() || contest.fightTimes >= yamen::normalTimes + yamen::extraTimes)
    return withState(stand, {{"enemy", Value::list({0, "", 0})}});
  // `foes` is not empty here, so the upper bound is at least 0; with 40 foes the bounds are 0 and
  // 39.
  const Member& foe = *foes[size_t(contest.chance.between(0, std::ssize(foes) - 1))];
  return withState(stand, {{"enemy", Value::list({foe.userID, foe.name, foe.areaType})}});
}

Value ready(Call& call, const Edition& edition) {
  Stand& stand = standOf(call, edition);
  yamen::Contest& contest = duelsOf(call, edition);
  checkMayFight(call, stand, contest);
  const auto type = FightType(call["fightType"].asInt());
  const int servantID = call["servantID"].asInt();
  const int64_t foeID = call["enemyUserID"].integer(), foeArea = call["enemyAreaType"].integer();
  const Member* foe = memberOf(stand, foeArea, foeID);
  // An unknown player and an eliminated one get the same refusal, before anything is paid for the
  // visit.
  if (!foe || !foe->survives()) refuse("对方已被淘汰");
  yamen::payForVisit(call, contest, type, servantID, {.cooling = "出战冷却中"});
  // Only a duel aimed at a chosen player is remembered, and lastChallengeOf reports it later.
  if (type == FightType::revenge || type == FightType::challenge)
    contest.lastChallenge = {foeID, foe->name, foeArea};
  // foeOf is asked by ID and area alone, so name, score and alliance are overwritten with the
  // stand's own values and the duel agrees with the ranking the player sees.
  yamen::Foe rivalFoe = yamen::foeOf(foeID, foeArea);
  rivalFoe.name = foe->name;
  rivalFoe.score = foe->score;
  rivalFoe.allianceID = foe->allianceID;
  yamen::startVisit(call, contest, type, servantID, std::move(rivalFoe), false);
  return withState(stand, preFightPart(call, edition, *contest.visit));
}

// Repeats the opening of the visit under way without paying or starting anything, so it can be
// asked again as long as the visit lasts.
Value preFight(Call& call, const Edition& edition) {
  Stand& stand = standOf(call, edition);
  const yamen::Contest& contest = duelsOf(call, edition);
  if (!contest.visit) refuse("门客已经归来，请重新出使");
  return withState(stand, preFightPart(call, edition, *contest.visit));
}

// The duel's score moves the round's ranking: the visitor gains, the visited loses.
void score(Stand& stand, Call& call, const yamen::Foe& foe, int64_t gained) {
  ownMember(call, stand).score += gained;
  // Half the gain is rounded toward zero: a gain of 7 costs the visited 3, a gain of 1 costs
  // nothing. No floor is applied, so a score can fall below 0. A foe outside the stand is passed
  // over.
  if (Member* visited = memberOf(stand, foe.areaType, foe.userID)) visited->score -= gained / 2;
}

Value fight(Call& call, const Edition& edition) {
  Stand& stand = standOf(call, edition);
  yamen::Contest& contest = duelsOf(call, edition);
  if (!contest.visit) refuse("门客已经归来，请重新出使");
  // A copy, because score needs the foe after fightSlot has run, whatever that call does to
  // contest.visit.
  const yamen::Foe foe = contest.visit->foe;
  // The fight number comes from the visit itself and replaces whatever the request carried under
  // that name.
  call.fields.set("fightNo", contest.visit->battleIndex);
  Value answer = yamen::fightSlot(call, contest, call["index"].asInt());
  // Scored before the answer is reshaped, so both editions move the ranking alike.
  score(stand, call, foe, answer["result"][2].integer());
  if (!edition.hasOwnShapes) return withState(stand, answer);
  Value info = Value::list();
  for (int i = 1; i <= 7; ++i) info.push(answer["info"][i]);
  const Value& fought = answer["enemyServant"];
  // Field 3 of the fought servant carries two levels, each multiplied by the `initial` of its
  // skill row: the first level with skill 1 for the chance, the second with skill 2 for the
  // damage. The row built below sends damage before chance, the reverse of this order.
  const double critChance =
      fought[3][1].integer() * findRow("servantSkill", "skillID", 1)["initial"].number();
  const double critDamage =
      fought[3][2].integer() * findRow("servantSkill", "skillID", 2)["initial"].number();
  answer.set("info", info);
  answer.set("enemyServant",
             Value::list({fought[1], Value::list({critDamage, critChance}), Value::list({fought[2]})}));
  return withState(stand, answer);
}

Value buff(Call& call, const Edition& edition) {
  Stand& stand = standOf(call, edition);
  return withState(stand, {{"info", yamen::buyBuff(call, duelsOf(call, edition), call["index"].asInt())}});
}

Value comboAward(Call& call, const Edition& edition) {
  Stand& stand = standOf(call, edition);
  yamen::Contest& contest = duelsOf(call, edition);
  return withState(stand, yamen::comboAward(call, contest));
}

// A visit to a member of the own alliance: the yamen row up to the visitor's number, then the member, and in
// the second release his name and the one-key flag.
Value allianceDefends(Call& call, Stand& stand, const std::vector<Value>& defends) {
  const Member& own = ownMember(call, stand);
  std::vector<const Member*> allies;
  for (const Member& member : stand.members) {
    if (member.areaType == own.areaType && member.allianceID == own.allianceID) allies.push_back(&member);
  }
  Value rows = Value::list({});
  for (size_t index = 0; index < defends.size(); ++index) {
    const Value& shared = defends[index];
    // The player himself passes the filter above, so `allies` holds at least one and the remainder
    // is defined. With six allies the seventh visit goes to the first ally again.
    const Member& member = *allies[index % allies.size()];
    Value row = Value::list({});
    for (int field = 1; field <= 11; ++field) row.push(shared[field]);
    row.push(member.userID);
    if (!stand.edition->hasOwnShapes) row.push(member.name).push(index == 2 ? 1 : 0);
    rows.push(row);
  }
  return rows;
}

Value visits(Call& call, const Edition& edition) {
  Stand& stand = standOf(call, edition);
  yamen::Contest& contest = duelsOf(call, edition);
  // Opening the list counts as reading it, so the next duelInfo reports 0 unread visits.
  contest.noReadVisitNum = 0;
  return withState(stand, {{"enemy", Value::listOf(contest.enemies)},
                           {"defend", allianceDefends(call, stand, contest.defends)}});
}

Value notices(Call& call, const Edition& edition) {
  Stand& stand = standOf(call, edition);
  const yamen::Contest& contest = duelsOf(call, edition);
  // Field 7 of an enemy row is the area, as keepRivalWorld lays it out. With no visitor the answer
  // holds a single 0.
  const Value& visitor = contest.enemies.empty() ? Value() : contest.enemies.front();
  const Value last =
      visitor.isPresent() ? Value::list({visitor[1], visitor[2], visitor[7]}) : Value::list({0});
  return withState(
      stand,
      {{"info", Value::listOf(contest.notices)}, {"canRankList", contest.killInfo}, {"lastChallenge", last}});
}

Value rank(Call& call, const Edition& edition) {
  Stand& stand = standOf(call, edition);
  return withState(stand, {{"rank", rankPart(stand)}, {"allianceRank", allianceRankPart(stand)}});
}

Value search(Call& call, const Edition& edition) {
  Stand& stand = standOf(call, edition);
  const int64_t userID = call["goalUserID"].integer();
  const Member* found = nullptr;
  // The request names no area, so the ID alone decides, and the last member with that ID wins.
  for (const Member& member : stand.members) {
    if (member.userID == userID) found = &member;
  }
  if (!found) refuse("玩家编号不存在");
  if (!found->survives()) refuse("查找人已被淘汰");
  const yamen::Foe foe = yamen::foeOf(found->userID, found->areaType);
  int64_t place = 0;
  // The member is known to survive by now, so the loop stops at him and `place` ends as his rank
  // counted from 1.
  for (const Member* survivor : survivors(stand)) {
    ++place;
    if (survivor == found) break;
  }
  // The figures follow from the ID, so one player looks the same in every search: 40103 gives 3,
  // 12, 8 and 227053. The first three use the same formulas as personRow and should change
  // together with it.
  return withState(
      stand,
      {{"enemy", Value::list({found->name, found->userID % 5, 1 + found->userID % 12, 3 + found->userID % 6,
                              180000 + found->userID % 997 * 211, std::ssize(foe.roster), found->score, place,
                              found->areaType, found->allianceID, 0})}});
}

Value weedOut(Call& call, const Edition& edition) {
  Stand& stand = standOf(call, edition);
  return withState(stand, outLists(stand));
}

Value oneKey(Call& call, const Edition& edition) {
  Stand& stand = standOf(call, edition);
  yamen::Contest& contest = duelsOf(call, edition);
  if (!isOneKeyOpen(edition)) refuse("淘汰即将开始，一键功能无法使用");
  if (!ownMember(call, stand).survives()) refuse("大人已被淘汰，无法继续战斗");
  // A visit already begun is played out as it is; only without one is a new foe drawn and a duel
  // counted.
  if (!contest.visit) {
    if (contest.fightTimes >= yamen::normalTimes) refuse("今日出使次数已用完");
    // rival also checks the dates, the voucher and that no visit is under way, so these are not
    // repeated here.
    Value picked = rival(call, edition)["enemy"];
    if (picked[1].integer() == 0) refuse("暂时未获取对手，请稍后再试！");
    // This path does not go through payForVisit, so the duel is counted by hand. Only the normal
    // duels are open to it, while rival itself also allows the extra ones.
    ++contest.fightTimes;
    yamen::startVisit(call, contest, FightType::arrest, call["servantID"].asInt(),
                      yamen::foeOf(picked[1].integer(), picked[3].integer()), false);
  }
  const yamen::Foe foe = contest.visit->foe;
  call.fields.set("fightNo", contest.visit->battleIndex);
  Value answer = yamen::fightAll(call, contest, call["autoBuyBuff"].asInt());
  score(stand, call, foe, answer["result"][2].integer());
  return answer;
}

// Fixes handler and edition at compile time, which leaves a plain function of the call for the
// registration below. The edition is passed by reference, so it must be an object of static
// storage.
template <Value (*handler)(Call&, const Edition&), const Edition& edition>
Value as(Call& call) {
  return handler(call, edition);
}

const Registered<Handler> handlers[] = {
    {"090100_RC", {enter}},
    {"090101_RC", {as<rival, firstEdition>}},
    {"090102_RC", {as<preFight, firstEdition>}},
    {"090103_RC", {as<ready, firstEdition>}},
    {"090104_RC", {as<fight, firstEdition>}},
    {"090105_RC", {as<buff, firstEdition>}},
    {"090106_RC", {as<comboAward, firstEdition>}},
    {"090107_RC", {as<visits, firstEdition>}},
    {"090108_RC", {as<notices, firstEdition>}},
    {"090109_RC", {as<rank, firstEdition>}},
    {"090110_RC", {as<search, firstEdition>}},
    {"090112_RC", {as<weedOut, firstEdition>}},
    {"090113_RC", {[](Call& call) { return claimPerson(call, firstEdition); }}},
    {"090114_RC", {[](Call& call) { return claimAlliance(call, firstEdition); }}},
    {"090115_RC", {as<oneKey, firstEdition>}},
    // The second release's duels and searches; its entry, ranking and lists are its own.
    {"080001_GC", {as<rival, secondEdition>}},
    {"080002_GC", {as<preFight, secondEdition>}},
    {"080003_GC", {as<ready, secondEdition>}},
    {"080004_GC", {as<fight, secondEdition>}},
    {"080005_GC", {as<buff, secondEdition>}},
    {"080006_GC", {as<comboAward, secondEdition>}},
    {"080007_GC", {as<visits, secondEdition>}},
    {"080008_GC", {as<notices, secondEdition>}},
    {"080009_GC", {as<oneKey, secondEdition>}},
    {"080013_GC", {as<search, secondEdition>}},
};

// standOf and isOneKeyOpen read the schedule through table() under the edition's `schedule` name,
// so this name has to match the one in firstEdition.
const Registered<TableMaker> maker{"jueDiYaMenTaoTaiConfig", {[] { return scheduleOf(firstEdition); }}};
const Registered<Activity> activity{
    firstEdition.calendar,
    {contest::crossServerType, firstEdition.activeType, "绝地赛", Value{{"pStart", 10}, {"pEnd", 22}}}};

}  // namespace
}  // namespace server::jueDiYaMen
