/*
 * Serves the requests of a court case that comes in two variants, with one set of handlers for
 * both. The request code picks the activity type, and the type picks the Court in the account, the
 * configuration and the calendar. promote spends a charge and opens a case; choose then follows it
 * answer by answer, moving the reputation and handing out rewards. The rank and grade claims pay
 * on what choose leaves in that same Court.
 */
#include <algorithm>

#include "server/cards/players.hpp"
#include "server/server.hpp"
#include "server/shared/awards.hpp"
#include "server/shared/ladder.hpp"
#include "server/shared/missions.hpp"
#include "server/trial/court.hpp"
#include "util/text.hpp"

namespace server::trial {
namespace {

constexpr int topRows = 10, listedPlaces = 100, firstRivalID = 31400, areaCount = 8;
constexpr const char* unranked = "未上榜";

// The suffix alone tells the variants apart, so a code without it is served as the local one.
bool isArea(const Call& call) { return call.code.ends_with("_GC"); }
int typeOf(const Call& call) { return isArea(call) ? areaType : localType; }
Court& courtFor(Call& call) { return courtOf(call.account, typeOf(call)); }
Value config(const Call& call) { return configurationOf(typeOf(call)); }

// The reply holds a number for a ranked player and a text for one whose reputation is zero or
// less.
Value rankOf(const Court& court) {
  return court.reputation > 0 ? Value(placeOf(court.reputation)) : Value(unranked);
}

Value rankRows(Call& call, int count) {
  const Court& court = courtFor(call);
  const int own = court.reputation > 0 ? placeOf(court.reputation) : 0;
  const int64_t ownArea = call.ownArea();
  Value rows = Value::list();
  for (const auto& [place, userID, isOwn] : ladder(count, own, call.account.userID, firstRivalID)) {
    // Rivals of the area variant are spread over areas 1 to 8: place 7 gives 8, place 8 gives 1.
    // In the local variant they share the player's area.
    const int64_t area = isOwn || !isArea(call) ? ownArea : 1 + place % areaCount;
    rows.push(isOwn ? Value::list({area, userID, call.account.nickName, court.reputation})
                    : Value::list({area, userID, playerName(userID), rivalReputation(place)}));
  }
  return rows;
}

Value notices(const Call& call) {
  const Value bands = config(call)["comment"];
  Value rows = Value::list();
  for (int place = 1; place <= 6; ++place) {
    const int64_t reputation = rivalReputation(place * 3);
    // Lists count from 1, so this is the first band; it serves a reputation below every threshold.
    // Afterwards the last band that fits wins, which needs the bands in rising order.
    Value label = bands[1][2];
    for (const Value& band : bands)
      if (band[1].integer() <= reputation) label = band[2];
    rows.push(Value::list({playerName(firstRivalID + place * 3), label}));
  }
  return rows;
}

// refuse does not return, so the handlers may rely on the condition once the check is passed.
void refuseOutsideHours(const Call& call) {
  if (!isInHours(typeOf(call))) refuse("不在升堂时间内");
}

void refuseWatchers(Call& call) {
  if (isArea(call) && call.account.props[voucherProp] < 1) refuse("大人未拥有巡按令");
}

Value enter(Call& call) {
  Court& court = courtFor(call);
  Value reply = stageOf(court);
  Value claimed = Value::list();
  for (const int64_t grade : court.claimedGrades) claimed.push(grade);
  reply.merge({{"verNo", config(call)["verNo"]},
               {"info", Value::list({court.charges, court.chargedAt})},
               {"score", Value::list({court.reputation})},
               {"notice", notices(call)},
               {"receiveLevelList", claimed},
               {"rankList", rankRows(call, topRows)},
               {"rankInfo", Value::list({court.reputation, rankOf(court)})}});
  if (isArea(call)) {
    // Both must agree: the client's own flag and a voucher held in the account.
    const bool holds = call["hasVoucher"].asInt() == 1 && call.account.props[voucherProp] > 0;
    reply.set("HasVoucher", Value::list({holds ? 1 : 0}));
  } else {
    reply.set("received", Value::list({court.isRankClaimed ? 1 : 0}));
  }
  return reply;
}

Value details(Call& call) {
  const Court& court = courtFor(call);
  return {{"info", Value::list({rankOf(court), court.reputation, court.cases, court.highest})}};
}

Value rankList(Call& call) {
  const Court& court = courtFor(call);
  return {{"rankList", rankRows(call, listedPlaces)},
          {"rankInfo", Value::list({court.reputation, rankOf(court)})}};
}

Value claimRank(Call& call) {
  Court& court = courtFor(call);
  const int place = court.reputation > 0 ? placeOf(court.reputation) : 0;
  const Value reward = tierAt(config(call)["reward"], place, 1, 2)[3];
  return {{"reward", payOnce(call.account, times(calendarOf(typeOf(call))), court.isRankClaimed, reward,
                             "不在领奖时间内", "大人未进入排行榜")},
          {"myRank", Value::list({rankOf(court)})}};
}

// The grade is itself the reputation threshold and must equal a tier's first column. It is held
// against the highest reputation, so a later loss does not close it: with a peak of 620 and 480
// now, grade 500 still pays.
Value claimGrade(Call& call) {
  Court& court = courtFor(call);
  const int64_t grade = call["grade"].integer();
  const Value tiers = config(call)["personReward"];
  for (const Value& tier : tiers) {
    if (tier[1].integer() != grade) continue;
    if (court.highest < grade) refuse("民望未达到领奖条件");
    // The insert tests and marks in one step, ahead of the grant, so a repeat finds the grade
    // taken.
    if (!court.claimedGrades.insert(grade).second) refuse("奖励已领取");
    return {{"reward", call.account.grant(tier[3])}};
  }
  refuse("奖励不存在");
}

Value promote(Call& call) {
  refuseWatchers(call);
  refuseOutsideHours(call);
  Court& court = courtFor(call);
  if (court.charges < 1) refuse("升堂次数不足");
  const int64_t cap = config(call)["config"][2].integer();
  // Compares before it subtracts. Leaving the cap starts the regrowth clock; below it the clock
  // already runs and must not be reset. With a cap of 5, going from 5 to 4 sets the time and going
  // from 4 to 3 keeps it.
  if (court.charges-- >= cap) court.chargedAt = now();
  openCase(court);
  Value reply = stageOf(court);
  reply.set("info", Value::list({court.charges, court.chargedAt}));
  return reply;
}

Value choose(Call& call) {
  refuseOutsideHours(call);
  Court& court = courtFor(call);
  const Value outcome = answer(court, call["trialID"].asInt());
  if (outcome.isAbsent()) refuse("案件已审结");
  court.reputation += outcome[1].integer();
  court.highest = std::max(court.highest, court.reputation);
  Value rewards = Value::list();
  for (const Value& entry : outcome[2]) {
    const Award award = Award::from(entry);
    // Charges live in the Court, so these awards are added there and not granted to the account. A
    // score entry is only echoed, as the reputation moves by outcome[1] alone.
    const bool isCharge = award.kind == Award::Kind::player && (award.id == 50 || award.id == 53);
    const bool isScore = award.kind == Award::Kind::player && award.id == 47;
    if (isCharge) court.charges += award.amount;
    rewards.push(isCharge || isScore ? entry : call.account.grant(Awards{award})[1]);
  }
  Value reply = stageOf(court);
  reply.merge({{"info", Value::list({court.reputation, court.caseChange})}, {"reward", rewards}});
  return reply;
}

Value recover(Call& call) {
  refuseWatchers(call);
  // A count below 1 is raised to 1, so the charges can only grow here. The cap is not applied, and
  // chargedAt stays as it was.
  const int64_t count = std::max<int64_t>(call["num"].integer(1), 1);
  call.account.pay(Award::prop(chargeProp, count));
  return {{"info", Value::list({courtFor(call).charges += count})}};
}

Value awardStates(Call& call) {
  // Names the type outright, because this request's code lacks the suffix that typeOf looks for.
  const Court& court = courtOf(call.account, areaType);
  return {{"info",
           Value::list({Value::list({areaType, court.isRankClaimed ? 1 : 0}), Value::list({voucherProp})})}};
}

Value localTasks() { return configurationOf(localType)["taskLevelConfig"]; }
Value areaTasks() { return configurationOf(areaType)["taskLevelConfig"]; }
void payLocal(Account& account, const Awards& awards) {
  courtOf(account, localType).charges += awards.at(0).amount;
}
void payArea(Account& account, const Awards& awards) {
  courtOf(account, areaType).charges += awards.at(0).amount;
}

const Registered<Handler> handlers[] = {
    {"093600", {enter}},         {"093601", {details}},        {"093602", {rankList}},
    {"093603", {claimRank}},     {"093604", {claimGrade}},     {"093605", {promote}},
    {"093606", {choose}},        {"093607", {recover}},        {"290000_GC", {enter}},
    {"290001_GC", {details}},    {"290002_GC", {rankList}},    {"290003_GC", {claimRank}},
    {"290004_GC", {claimGrade}}, {"290005_GC", {promote}},     {"290006_GC", {choose}},
    {"290007_GC", {recover}},    {"200500-423", {awardStates}}};
// Each key joins the first number and the type of the matching activity below, as 9 and 423 give
// 9-423.
const Registered<Missions> missions[] = {{"1-14", {localTasks, payLocal}}, {"9-423", {areaTasks, payArea}}};
const Registered<Activity> activities[] = {
    {"trial", {1, localType, "青天犹在", {{"pStart", 8}, {"pEnd", 22}}}},
    {"areaTrial", {9, areaType, "青天再世", {{"pStart", 8}, {"pEnd", 22}}}}};

}  // namespace
}  // namespace server::trial
