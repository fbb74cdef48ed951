/*
 * Answers the client's requests about the two-camp siege and pays out its rewards. Each handler
 * fetches the player's siege through siegeOf(), which settles the ended rounds before anything is
 * read, and builds its rows with the ranking functions of siege.cpp. Two handlers write to the
 * siege: rename() sets the name of the player's camp, and claim() records a reward type as taken.
 * The tier tables serve both configuration(), which sends them out, and claim(), which pays from
 * them, so what is shown and what is paid agree.
 */
#include "server/account.hpp"
#include "server/chuHanBattle/siege.hpp"
#include "server/shared/awards.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"

namespace server::chuHan {
namespace {

constexpr int nameLimit = 4, oneKeyOn = 1;
constexpr int generalReward = 6, personalReward = 2, campReward = 4;

Value award(int kind, int id, int64_t amount) { return Value::list({kind, id, 0, amount}); }

Value tier(int best, int worst, Value awards) { return Value::list({best, worst, std::move(awards)}); }

// Places 1 to 20 are covered without a gap, which fits the twenty generals a siege is made with. A
// new tier must keep the bounds adjoining, or a place between two tiers falls in no row.
Value generalTiers() {
  return Value::list({tier(1, 1, Value::list({award(2, 3240, 1), award(1, 4, 500), award(2, 45, 10)})),
                      tier(2, 2, Value::list({award(1, 4, 400), award(2, 45, 8), award(2, 115, 3)})),
                      tier(3, 3, Value::list({award(1, 4, 350), award(2, 45, 7), award(2, 115, 2)})),
                      tier(4, 10, Value::list({award(1, 4, 300), award(2, 45, 5)})),
                      tier(11, 20, Value::list({award(1, 4, 200), award(2, 45, 3)}))});
}

Value personalTiers() {
  return Value::list({tier(1, 1, Value::list({award(1, 4, 450), award(2, 115, 5)})),
                      tier(2, 5, Value::list({award(1, 4, 350), award(2, 115, 3)})),
                      tier(6, 20, Value::list({award(1, 4, 250), award(2, 45, 4)})),
                      tier(21, 100, Value::list({award(1, 4, 150), award(2, 45, 2)}))});
}

// The place here is not a rank: claim() takes row 1 for the winning camp and row 2 otherwise.
Value campTiers() {
  return Value::list({tier(1, 1, Value::list({award(1, 4, 300), award(2, 46, 5)})),
                      tier(2, 2, Value::list({award(1, 4, 100), award(2, 46, 2)}))});
}

Value configuration() {
  Value roundRows = Value::list();
  for (const Round& round : roundsOf(dates()))
    roundRows.push(Value::list({round.roundID, round.outTime, round.outNum, round.kind}));
  Value camps = Value::list();
  for (const int camp : {1, 2}) {
    Value areas = Value::list();
    // Steps by two from the camp's number, so camp 1 gets areas 1, 3, 5, 7 and camp 2 gets 2, 4,
    // 6, 8. This must stay in line with campOfArea().
    for (int64_t area = camp; area <= 8; area += 2) areas.push(area);
    camps.push(Value::list({camp, areas}));
  }
  return {{"verNo", dates().iStart},
          {"generalReward", generalTiers()},
          {"personReward", personalTiers()},
          {"teamReward", campTiers()},
          {"roundInfo", roundRows},
          {"teamInfo", camps},
          {"baseConfig", Value::list({nameLimit, oneKeyOn})}};
}

Value campRows(const Siege& siege) {
  return Value::list({Value::list({1, siege.campNames[0]}), Value::list({2, siege.campNames[1]})});
}

// Gives two pairs in a fixed order, the personal one {place, damage caused} and then the general
// one {place, damage taken}. rankDetail() and moreRanks() pick them by index, counting from 1. A
// place of -1 means no standing of that kind.
Value ownFigures(Call& call, const Siege& siege) {
  const General* own = ownGeneral(siege);
  const int personal = personalPlace(call, siege);
  const Value personalPair = Value::list({personal == 0 ? -1 : personal, siege.causeHurt});
  const Value generalPair =
      own ? Value::list({generalPlace(siege, own->userID), own->hurt}) : Value::list({-1, 0});
  return Value::list({personalPair, generalPair});
}

// The claimed flags are 1 or 0, as a set holds a type once. They go out in the order camp,
// personal, general, which is not the order of the type numbers.
Value awardStates(Call& call) {
  const Siege& siege = siegeOf(call);
  return {
      {"info", Value::list({Value::list({siege.claimed.count(campReward), siege.claimed.count(personalReward),
                                         siege.claimed.count(generalReward)}),
                            Value::list({participantVoucher, generalCertificate})})}};
}

Value state(Call& call) {
  const Siege& siege = siegeOf(call);
  const General* top = nullptr;
  // A winning camp has at least one general still standing, so the ranking is not empty and its
  // front is the winner with the least damage taken.
  if (siege.winCamp != 0) top = ranking(siege).front();
  const bool mayRename = holdsCertificate(call) && !siege.isRenamed && now() < fightingEnd(siege);
  return {{"activityInfo", Value::list({holdsRight(call) ? 1 : 0, siege.winCamp != 0 ? 1 : 0,
                                        mayRename ? 1 : 0, currentRound(siege), siege.ownCamp})},
          {"myInfo", ownFigures(call, siege)},
          {"npcRank", generalRows(siege)},
          {"teamInfo", campRows(siege)},
          {"winTeam", top ? Value::list({siege.winCamp, top->name, top->areaType}) : Value::list({0, "", 0})},
          {"verNo", dates().iStart}};
}

Value rename(Call& call) {
  Siege& siege = siegeOf(call);
  const std::string name = call["teamName"].text();
  // Camps count from 1 and the array from 0: for camp 2, own is 1 and the rival's name is at 1 -
  // own = 0.
  const size_t own = static_cast<size_t>(siege.ownCamp - 1);
  // The refusals come before the two writes, so a refused name does not use up the one change.
  if (!holdsCertificate(call)) refuse("只有将军可以修改阵营名称");
  if (siege.isRenamed) refuse("阵营名称已修改过");
  if (name.empty()) refuse("阵营名称不能为空");
  if (name == siege.campNames[1 - own]) refuse("双方阵营名称不可一致");
  siege.campNames[own] = name;
  siege.isRenamed = true;
  return {};
}

Value detail(Call& call) { return {{"info", ownFigures(call, siegeOf(call))}}; }

Value rankDetail(Call& call) {
  const Siege& siege = siegeOf(call);
  const Value own = ownFigures(call, siege);
  if (call["rankingType"].asInt() == 1) return {{"rankInfo", personalRows(call, siege)}, {"myRank", own[1]}};
  return {{"rankInfo", generalRows(siege)}, {"myRank", own[2]}};
}

Value moreRanks(Call& call) {
  const Siege& siege = siegeOf(call);
  return {{"myRank", ownFigures(call, siege)[1]},
          {"npcRankInfo", generalRows(siege)},
          {"rankInfo", personalRows(call, siege)}};
}

// The claims open once the fighting has ended and its settlement is over.
Value claim(Call& call) {
  Siege& siege = siegeOf(call);
  const int type = call["rewardType"].asInt();
  // fightingEnd() moves with the win: a siege won in round 4 opens its claims at the end of that
  // round plus computeTime, without waiting for round 5.
  if (now() < fightingEnd(siege) + dates().computeTime) refuse("结算中，请稍后领取");
  if (now() >= dates().iEnd) refuse("领奖时间已结束");
  Value reward;
  if (type == generalReward) {
    const General* own = ownGeneral(siege);
    // A tier row is {best, worst, awards}, so 1 and 2 name the columns of the bounds and [3] takes
    // the awards.
    if (own) reward = tierAt(generalTiers(), generalPlace(siege, own->userID), 1, 2)[3];
  } else if (type == personalReward) {
    reward = tierAt(personalTiers(), personalPlace(call, siege), 1, 2)[3];
  } else if (type == campReward) {
    // Without a winner winCamp is 0, which equals neither camp, so the second row is taken.
    reward = campTiers()[siege.winCamp == siege.ownCamp ? 1 : 2][3];
  }
  // An unknown type, or no general of the player's own, leaves the reward unset. This check must
  // stay ahead of the insert, or a refused claim would count as taken.
  if (reward.isAbsent()) refuse("大人未达到领奖条件");
  if (!siege.claimed.insert(type).second) refuse("奖励已领取");
  return {{"info", Value::list({type, call.account.grant(reward)})}};
}

const Registered<Handler> handlers[] = {
    {"200500-427", {awardStates}}, {"320000_GC", {state}},      {"320001_GC", {rename}},
    {"320002_GC", {detail}},       {"320003_GC", {rankDetail}}, {"320005_GC", {moreRanks}},
    {"201800", {claim}},
};
const Registered<Activity> activity{"chuHanBattle", {9, siegeType, "楚汉之争"}};
// The lambda puts the work off until the table is asked for, so the round times follow dates() at
// that moment.
const Registered<TableMaker> maker{"000001_GC-427-1", {[] { return configuration(); }}};

}  // namespace
}  // namespace server::chuHan
