/*
 * Answers the alliance war's requests from the caller's Record, in which index 0 is the caller's
 * own alliance and the other indexes are its rivals. A war starts in declare, which adds a Fight;
 * sendServant and usePlan then fill its seats until dispatch ends, and review shows it once it has
 * a result. Handlers take a Call and return the answer as a Value, with rows mostly built by the
 * helpers in world.hpp. An invalid call ends in refuse, while declare and buyMorale report
 * ordinary obstacles inside the answer, as a state and a message.
 */
#include "server/allianceWar/world.hpp"
#include "server/calendar.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/player/role.hpp"
#include "server/shared/awards.hpp"
#include "server/shared/contestVotes.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"

namespace server::allianceWar {
namespace {

const char* const tableVersion = "allianceWar-3";

// Comes first in declare, sendServant, usePlan, buyMorale and claim, ahead of any change. enter
// and details also answer players who take no part, with zeros or "10000+" in place of their
// standing.
void needsPart(Call& call) {
  if (!takesPart(call)) refuse("大人未拥有凭证");
}

Fight& fightOrRefuse(Call& call) {
  Fight* fight = fightByID(call, call["fightID"].integer());
  // A fight between two other alliances has neither side at 0 and counts as missing, so callers
  // may rely on the own alliance being one of the sides.
  if (!fight || (fight->attacker != 0 && fight->defender != 0)) refuse("战事不存在");
  return *fight;
}

int64_t dayStart() { return timelib::getZeroTime(now()); }

Value awardStates(Call& call) {
  const Record& record = recordOf(call);
  return {{"info", Value::list({Value::list({record.isClaimed ? 1 : 0}),
                                Value::list({contest::configOf(type)["voucherID"].asInt()})})}};
}

Value enter(Call& call) {
  const Record& record = recordOf(call);
  const Value own =
      takesPart(call) ? Value::list({call.account.allianceID, 1, record.moraleLv}) : Value::list({0, 0, 0});
  Value lands = Value::list();
  for (const int tile : record.ownLands) lands.push(tile);
  // allianceTable sends the same tableVersion, so the two answers agree on it.
  return {{"verNo", Value::list({configuration()["verNo"], tableVersion})},
          {"info", own},
          {"land", landRows(call)},
          {"myLands", lands},
          {"fight", reportRows(call, true)},
          {"mainCity", relations(call)},
          {"reBack", Value::list({1})}};
}

Value details(Call& call) {
  const bool isSettled = contest::isSettled(type);
  Value answer{{"myRank", Value::list({takesPart(call) ? Value(rankOf(call, 0)) : Value("10000+")})},
               {"canReceive", Value::list({isSettled && takesPart(call) ? 1 : 0})},
               {"myMVPName", Value::list({isSettled ? call.account.nickName : ""})}};
  // The key is left out altogether until the contest is settled; canReceive and myMVPName are
  // there from the start, as 0 and an empty text.
  if (isSettled)
    answer.set("firstMvp", Value::list({call.account.userID, call.ownArea(), call.account.nickName}));
  return answer;
}

Value votes(Call& call) { return contestVotes(call, type); }
Value vote(Call& call) { return contestVote(call, type); }

Value rankList(Call& call) {
  Value rows = landRows(call);
  std::vector<Value> sorted(rows.begin(), rows.end());
  // Puts the largest fourth column first. The rows are copied into a vector because the sort needs
  // one to reorder.
  tablelib::bubbleSort(sorted,
                       [](const Value& a, const Value& b) { return a[3].integer() > b[3].integer(); });
  return {{"list", Value::listOf(sorted)},
          {"info", Value::list({rankOf(call, 0), recordOf(call).regions[0]})}};
}

Value lands(Call& call) {
  Value tiles = Value::list();
  for (const int tile : recordOf(call).ownLands) tiles.push(tile);
  return {{"landNum", landRows(call)}, {"info", relations(call)}, {"myLands", tiles}};
}

Value reports(Call& call) {
  // Reuses the answer of lands under other keys: its "landNum" becomes "land" and its "info"
  // becomes "mainCity".
  Value answer = lands(call);
  return {{"info", reportRows(call, true)},
          {"land", answer["landNum"]},
          {"mainCity", answer["info"]},
          {"myLands", answer["myLands"]}};
}

Value attacks(Call& call) {
  return {{"info", warEntries(call, 1)},
          {"landNum", Value::list({recordOf(call).regions[0]})},
          {"fight", reviewRows(call, 1)}};
}

Value defences(Call& call) { return {{"info", warEntries(call, 2)}, {"fight", reviewRows(call, 2)}}; }

Value declareRows(Call& call) {
  const Record& record = recordOf(call);
  Value rows = Value::list();
  for (const Alliance& alliance : alliances(call)) {
    // An alliance that has lost every region can no longer be attacked.
    const int regions = record.regions[alliance.index];
    rows.push(Value::list({alliance.area, alliance.id, regions, regions > 0 ? 1 : 0}));
  }
  return rows;
}

Value declareList(Call& call) { return {{"info", declareRows(call)}}; }

// Declares war on another alliance. The loop first counts the own declarations whose result is
// still to come and notes whether one has the same target; then the first obstacle found gives the
// message. The answer is built after the new fight is added, so its rows include it. State 0 means
// success here, unlike in buyMorale.
Value declare(Call& call) {
  needsPart(call);
  Record& record = recordOf(call);
  const auto target = indexOf(call, call["goalAreaType"].integer(), call["goalAllianceID"].integer());
  if (!target || *target == 0) refuse("联盟不存在");
  const int64_t day = dayStart();
  std::string refusal;
  int live = 0;
  bool isDeclared = false;
  for (const Fight& fight : record.fights) {
    if (fight.attacker != 0 || timesOf(fight, 1).resultAt <= now()) continue;
    ++live;
    isDeclared = isDeclared || fight.defender == *target;
  }
  // Both ends are included, and the last base[3] minutes before pEnd are closed: if pEnd were 22
  // and base[3] 30, declaring would end at 21:30.
  if (now() < day + pStart * timelib::hour ||
      now() > day + pEnd * timelib::hour - configuration()["base"][3].integer() * timelib::minute) {
    // With a limit of 3, a third declaration passes while two are live and a fourth is refused.
    refusal = "当前时间段不可进行宣战";
  } else if (live >= configuration()["base"][5].asInt()) {
    refusal = "当前宣战联盟数已达上限";
  } else if (isDeclared) {
    refusal = "已对该联盟宣战";
  } else if (record.regions[*target] <= 0) {
    refusal = "该联盟暂无可攻打地区";
  }
  if (refusal.empty()) {
    record.fights.push_back(
        {.id = record.nextFightID++, .attacker = 0, .defender = *target, .declaredAt = now()});
  }
  return {{"info", declareRows(call)},
          {"fight", warEntries(call, 1)},
          {"state", Value::list({refusal.empty() ? 0 : 1})},
          {"msg", refusal.empty() ? "宣战成功" : refusal}};
}

// Counts how often each servant is used in the own alliance's fights of one kind, since attacks
// and defences have separate limits. A seat counts once for its servant and, under plan 1, once
// more for the servant in ambush. One who holds a seat in two attacks and lies in ambush in a
// third has 3 uses.
std::map<int, int> usesOn(Call& call, int kind) {
  std::map<int, int> uses;
  for (const Fight& fight : recordOf(call).fights) {
    if (fight.kindFor(0) != kind || (fight.attacker != 0 && fight.defender != 0)) continue;
    for (const auto& [seatID, seat] : fight.seats) {
      // A servant that never fought is given back with its use.
      if (std::ranges::find(fight.servantsBack, seat.servantID) != fight.servantsBack.end()) continue;
      ++uses[seat.servantID];
      if (seat.planID == 1) ++uses[seat.ambushServantID];
    }
  }
  return uses;
}

// Servants standing in a battle not yet fought.
std::set<int> standing(Call& call) {
  std::set<int> ids;
  for (const Fight& fight : recordOf(call).fights) {
    if (fight.result != -1) continue;
    for (const auto& [seatID, seat] : fight.seats) {
      ids.insert(seat.servantID);
      if (seat.planID == 1) ids.insert(seat.ambushServantID);
    }
  }
  return ids;
}

Value battleInfo(Call& call) {
  const Fight& fight = fightOrRefuse(call);
  Value uses = Value::list(), busy = Value::list();
  // Uses are given for this fight's kind only, while the busy servants come from fights of both
  // kinds.
  for (const auto& [servantID, count] : usesOn(call, fight.kindFor(0)))
    uses.push(Value::list({servantID, count}));
  for (const int id : standing(call)) busy.push(id);
  return {{"info", Value::list({sendRows(call, fight, 0), sendRows(call, fight, fight.opponentOf(0))})},
          {"fightingservans", busy},
          {"servant", uses}};
}

Value sendInfo(Call& call) {
  const Fight& fight = fightOrRefuse(call);
  // The caller's own seats come straight from the fight. Another player is looked up among the own
  // side's members, and the seats are numbered from 1 in the order of that member's servants.
  // Somebody not found there gives an empty list.
  if (call["lookUserID"].integer() == call.account.userID) return {{"info", seatRows(fight)}};
  const Value side = sideOf(call, fight, 0);
  for (const Value& member : side[5]) {
    if (member[1] != call["lookUserID"]) continue;
    Value seats = Value::list();
    int seatID = 0;
    for (const Value& servant : member[4])
      seats.push(Value::list({++seatID, servant[1], servant[2], Value::list({servant[4][1], 0, 0})}));
    return {{"info", seats}};
  }
  return {{"info", Value::list()}};
}

void refuseAfterDispatch(const Fight& fight) {
  // A dispatch at the very second of dispatchEnd is still accepted.
  if (now() > timesOf(fight, fight.kindFor(0)).dispatchEnd) refuse("派遣时间已结束");
}

Value sendServant(Call& call) {
  needsPart(call);
  Fight& fight = fightOrRefuse(call);
  refuseAfterDispatch(fight);
  const int seatID = call["seatID"].asInt(), servantID = call["servantID"].asInt();
  if (seatID < 1 || seatID > configuration()["base"][6].asInt()) refuse("席位不存在");
  // Servant 0 empties the seat. Doing so on a seat already empty changes nothing, but a seat with
  // a plan cannot be emptied, as the plan has been paid for.
  if (servantID == 0) {
    const auto seat = fight.seats.find(seatID);
    if (seat != fight.seats.end() && seat->second.planID > 0) refuse("大人已经使用锦囊，不能撤下门客");
    fight.seats.erase(seatID);
    return {{"welfare", Value::list()}};
  }
  if (!roleOf(call.account).home["servants"].has(servantID)) refuse("门客不存在");
  // This covers every fight without a result, the present one included, so a servant cannot hold
  // two seats or be sent again to the one already held.
  if (standing(call).contains(servantID)) refuse("该门客已在派遣中");
  const int kind = fight.kindFor(0);
  const int limit = configuration()["base"][kind == 1 ? 7 : 8].asInt();
  // A servant without uses is absent from the map and reads as 0. With a limit of 2, the third use
  // is refused.
  if (usesOn(call, kind)[servantID] >= limit) refuse("该门客出战次数已用完");
  // Makes the seat if there is none, so it has to follow the checks: a refused servant must not
  // leave an empty seat behind. An occupied seat takes the new servant in place of the old.
  Seat& seat = fight.seats[seatID];
  seat.servantID = servantID, seat.power = seatPower(call, servantID);
  return {{"welfare", Value::list()}};
}

Value usePlan(Call& call) {
  needsPart(call);
  Fight& fight = fightOrRefuse(call);
  refuseAfterDispatch(fight);
  const auto seat = fight.seats.find(call["seatID"].asInt());
  if (seat == fight.seats.end()) refuse("请先派遣门客");
  if (seat->second.planID > 0) refuse("每名门客只能使用一个锦囊");
  const int planID = call["planID"].asInt();
  const Value& plan = findRow("newPlanDic", "planID", planID);
  if (plan.isAbsent()) refuse("锦囊不存在");
  if (planID == 1) {
    const int ambush = call["planServant"].asInt();
    if (!roleOf(call.account).home["servants"].has(ambush) || standing(call).contains(ambush))
      refuse("该门客无法作为伏兵");
    seat->second.ambushServantID = ambush, seat->second.ambushPower = seatPower(call, ambush);
  }
  // Payment comes after the checks and before planID is set, so a refusal for want of the prop
  // leaves the seat without a plan. The ambush fields written above have no effect then, because
  // standing and usesOn read them only under plan 1.
  call.account.pay(Award::prop(plan["propID"].asInt()));
  seat->second.planID = planID;
  return {};
}

Value morale(Call& call) {
  return {{"info", Value::list({recordOf(call).moraleLv, call.account.values[playerValue::allianceWealth]})}};
}

Value buyMorale(Call& call) {
  needsPart(call);
  Record& record = recordOf(call);
  // A reference into the account's values, so the price taken below already shows in the answer
  // that morale builds.
  int64_t& wealth = call.account.values[playerValue::allianceWealth];
  const Value buffs = configuration()["buff"];
  const Value* next = nullptr;
  for (const Value& row : buffs)
    if (row[1].asInt() == record.moraleLv + 1) next = &row;
  std::string refusal;
  if (!next) {
    refusal = "士气已达最高等级";
  } else if (wealth < (*next)[2].integer()) {
    refusal = "联盟财富不足无法鼓舞士气";
  } else {
    wealth -= (*next)[2].integer();
    ++record.moraleLv;
  }
  Value answer = morale(call);
  // State 1 means success and -1 a refusal, with the level and wealth sent in either case.
  return answer.merge({{"state", Value::list({refusal.empty() ? 1 : -1})}, {"msg", refusal}});
}

Value review(Call& call) {
  const Fight& fight = fightOrRefuse(call);
  if (fight.result == -1) refuse("战斗尚未结束");
  Value second = sideOf(call, fight, fight.opponentOf(0));
  // A side nobody dispatched to comes as an empty list.
  if (second[5].empty()) second = Value::list();
  return {{"info", Value::list({sideOf(call, fight, 0), second})}};
}

Value allianceTable(Call& call) {
  Value rows = Value::list();
  for (const Alliance& a : alliances(call)) {
    rows.push(Value::list(
        {a.area, a.id, a.name, a.leader, a.level, memberRows(call, a.index).size(), a.power, a.mapPosition}));
  }
  return {{"info", rows}, {"verNo", tableVersion}};
}

// The index of the alliance that the request names by area and id, or nothing if it is unknown.
// The own alliance is a valid answer here, whereas declare turns it away.
std::optional<int> goal(Call& call) {
  return indexOf(call, call["goalAreaType"].integer(), call["goalAllianceID"].integer());
}

Value members(Call& call) {
  const auto index = goal(call);
  if (!index) refuse("联盟不存在");
  return {{"info", memberRows(call, *index)}};
}

Value allianceRank(Call& call) {
  const auto index = goal(call);
  if (!index) refuse("联盟不存在");
  const int regions = recordOf(call).regions[*index];
  // The middle value repeats the rule of declareRows: 1 while the alliance holds a region and can
  // be attacked, otherwise 0.
  return {{"info", Value::list({regions, regions > 0 ? 1 : 0, rankOf(call, *index)})}};
}

Value claim(Call& call) {
  needsPart(call);
  Record& record = recordOf(call);
  const int place = rankOf(call, 0);
  Value reward = Value::list();
  const Value rewards = configuration()["reward"];
  for (const Value& row : rewards)
    if (row[1].asInt() <= place && place <= row[2].asInt() && row[3].asInt() == 1) reward = row[4];
  Value answer{{"reward", payOnce(call.account, times(calendar), record.isClaimed, reward)}};
  return answer.merge({{"info", Value::list({place})}});
}

// The handlers are local to this namespace, so a row here is what ties one to its request id. The
// two award requests carry the activity's number after a dash, the others end in "_GC".
const Registered<Handler> handlers[] = {
    {"200500-422", {awardStates}}, {"200502-422", {claim}},       {"280000_GC", {enter}},
    {"280001_GC", {details}},      {"280002_GC", {votes}},        {"280003_GC", {vote}},
    {"280004_GC", {rankList}},     {"280005_GC", {lands}},        {"280006_GC", {reports}},
    {"280007_GC", {attacks}},      {"280008_GC", {declareList}},  {"280009_GC", {declare}},
    {"280010_GC", {battleInfo}},   {"280011_GC", {sendInfo}},     {"280012_GC", {sendServant}},
    {"280013_GC", {usePlan}},      {"280014_GC", {defences}},     {"280015_GC", {morale}},
    {"280016_GC", {buyMorale}},    {"280017_GC", {review}},       {"280018_GC", {allianceTable}},
    {"280019_GC", {members}},      {"280020_GC", {allianceRank}},
};

// Carries the same pStart and pEnd that declare checks, so the hours announced match the hours
// enforced.
const Registered<Activity> activity{
    calendar, {contest::crossServerType, type, "联盟割据", Value{{"pStart", pStart}, {"pEnd", pEnd}}}};

}  // namespace
}  // namespace server::allianceWar
