/*
 * Answers the tournament's requests: standings, stage awards, admiring an alliance, the bracket,
 * sending servants, cards, votes and the points exchange. Fixtures and results are computed on
 * demand by the world functions; what the player does is kept in Record, and the stage claims in
 * the contest entry. Alliances are handled by index, with 0 for the player's own, and a negative
 * winner means that a match is undecided. A change runs its checks first and writes afterwards,
 * with refuse ending the request. A servant must be dispatched to a race before a card can be used
 * there, and both stop at the race's lock.
 */
#include <cmath>

#include "server/calendar.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/player/role.hpp"
#include "server/shared/awards.hpp"
#include "server/shared/contestVotes.hpp"
#include "server/tables.hpp"
#include "server/war/world.hpp"
#include "util/text.hpp"

namespace server::war {
namespace {

// The values that warType takes in claimStage; they double as the slots under which the claims are
// stored.
constexpr int promotionStage = contest::areaAward, finalStage = contest::personalAward;

// Start of the latest promotion race, whatever the table's order; 0 if there is none.
int64_t lastPromotionStart() {
  int64_t last = 0;
  for (const Race& race : races())
    if (!race.isKnockout) last = std::max(last, race.start);
  return last;
}

// The promotion ranking changes only as its races settle.
int settledPromotions() {
  // The count goes into the standings' md5 field: after three settled promotion races it reads
  // "jj3".
  int count = 0;
  for (const Race& race : races()) count += !race.isKnockout && race.isSettled() ? 1 : 0;
  return count;
}

// The player's alliance takes part, or the request is refused.
void needsPart(Call& call) {
  if (!takesPart(call)) refuse("大人未拥有凭证");
}

// The dereference relies on refuse not returning, since an unknown id leaves the optional empty.
Race raceOrRefuse(int warID) {
  const auto race = raceOf(warID);
  if (!race) refuse("赛事不存在");
  return *race;
}

// Place 0 stands for unplaced and is sent as text, so callers need no case of their own for it.
Value placeOf(int place) { return place > 0 ? Value(place) : Value("10000+"); }

// Turns the alliance's position in the ranking into a place from 1; 0 if it is not found there.
int promotionPlace(Call& call, int alliance) {
  const std::vector<int> order = ranking(call, true);
  const auto found = std::ranges::find(order, alliance);
  return found == order.end() ? 0 : static_cast<int>(found - order.begin()) + 1;
}

// Looks for a race that alliance 0 has won and that claimWin has not yet recorded. A bye counts
// too, because matchesOf names the seated alliance its winner.
bool hasUnclaimedWin(Call& call) {
  if (!takesPart(call)) return false;
  for (const Race& race : races()) {
    const auto match = matchOf(call, race.warID, 0);
    if (match && match->winner == 0 && !recordOf(call).claimedWins.contains(race.warID)) return true;
  }
  return false;
}

// Builds the answer that enter and rankList share. The flag changes the ranking and its win
// counts; the row for the player's side counts wins over both stages either way.
Value standings(Call& call, bool promotionOnly) {
  const bool isPart = takesPart(call);
  const auto all = alliances(call);
  Value rows = Value::list();
  for (const int index : ranking(call, promotionOnly)) rows.push(rankRow(call, index, promotionOnly));
  const int admired = recordOf(call).admired.value_or(-1);
  // A participant sees alliance 0 and a watcher the alliance admired. With neither, index 0 only
  // keeps the reference valid, and the row below is sent as zeros.
  const Alliance& own = all[isPart ? 0 : std::max(admired, 0)];
  const Value mine = isPart || admired >= 0 ? Value::list({own.id, own.name, winsOf(call, own.index, false),
                                                           own.popularity, 0, 0, isPart ? 1 : 0})
                                            : Value::list({0, "", 0, 0, 0, 0, 0});
  const Times dates = times(calendar);
  const int64_t ct = dates.computeTime;
  // Three parts: the promotion and final places, a flag for each stage whose computing time has
  // passed, and whether a win waits to be claimed.
  const Value info = Value::list(
      {Value::list({isPart ? placeOf(promotionPlace(call, 0)) : Value("10000+"),
                    isPart ? placeOf(finalPlace(call, 0)) : Value("10000+")}),
       Value::list({now() >= lastPromotionStart() + ct ? 1 : 0, now() >= dates.aEnd + ct ? 1 : 0}),
       hasUnclaimedWin(call) ? 1 : 0});
  return {{"allianceRank", rows},
          {"myAllianceRank", mine},
          {"info", info},
          {"md5", concat("jj", settledPromotions())}};
}

Value enter(Call& call) { return standings(call, false); }

// The enter answer's shape, with the stage's ranking in place of the entry list.
Value rankList(Call& call) {
  // Type 1 is the promotion ranking; other values get the finalists in order of final place.
  if (call["warType"] == 1) return standings(call, true);
  Value rows = Value::list();
  std::vector<std::pair<int, int>> placed;
  // Before the last promotion race settles there are no seeds, so this list stays empty. The place
  // comes first in the pair, which makes the plain sort order by it.
  for (const int index : seeds(call)) placed.push_back({finalPlace(call, index), index});
  std::ranges::sort(placed);
  for (const auto& [place, index] : placed) rows.push(rankRow(call, index, false));
  Value answer = standings(call, false);
  answer.set("allianceRank", rows);
  return answer;
}

// The alliance's MVP: the player, once the final is over.
int64_t mvpOf(Call& call) {
  // 0 means that there is no MVP to show; callers test it as a flag as well as sending it as an
  // id.
  return takesPart(call) && now() >= times(calendar).aEnd ? call.account.userID : 0;
}

Value awardRanks(Call& call) {
  const bool isPart = takesPart(call);
  const bool isOver = now() >= times(calendar).aEnd;
  const int64_t mvp = mvpOf(call);
  Value answer{{"myRank", Value::list({isPart ? placeOf(promotionPlace(call, 0)) : Value("10000+"),
                                       isPart ? placeOf(finalPlace(call, 0)) : Value("10000+")})},
               {"vote", Value::list({mvp ? 1 : 0})}};
  // The two name fields are left out until they apply: this one until the activity's end, the next
  // unless the player is the MVP.
  if (isOver) answer.set("firstMvp", Value::list({mvp, call["areaType"], call.account.nickName}));
  if (mvp) answer.set("myMvpName", Value::list({call.account.nickName}));
  return answer;
}

// Pays a stage's award by place, once per player. The tier comes from the alliance's place, and
// the share within it from the player's position.
Value claimStage(Call& call) {
  needsPart(call);
  const int stage = call["warType"].asInt();
  if (stage != promotionStage && stage != finalStage) refuse("奖励不存在");
  const Times dates = times(calendar);
  const int64_t end = stage == promotionStage ? lastPromotionStart() : dates.aEnd;
  // Both bounds are strict: a claim in the very second when computing ends is still refused, and
  // so is one at iEnd.
  if (!(end + dates.computeTime < now() && now() < dates.iEnd)) refuse("不在领奖时间内");
  const int place = stage == promotionStage ? promotionPlace(call, 0) : finalPlace(call, 0);
  const Value& tier = tierAt(findRow("warAllianceAward", "rankID", stage)["reward1"], place);
  if (tier.isAbsent() || place == 0) refuse("大人未达到领奖条件");
  // "200200" lists the stages' claims in these two slots.
  const int slot = stage == promotionStage ? contest::areaAward : contest::personalAward;
  // The insert both tests and marks the claim. It follows the other checks, so a claim refused for
  // its time or place does not use up the slot.
  if (!contest::entryOf(call.account, type).claimed.insert(slot).second) refuse("奖励已领取");
  // The first share is the final's MVP's; every other member takes the second.
  const int position = stage == finalStage && mvpOf(call) == call.account.userID ? 1 : 2;
  // The second share is the fallback when no entry carries the wanted position.
  const Value* share = &tier["reward2"][2];
  for (const Value& entry : tier["reward2"])
    if (entry["position"] == position) share = &entry;
  return {{"reward", call.account.grant((*share)["reward"])}};
}

Value admireList(Call& call) {
  Value rows = Value::list();
  for (const Alliance& a : alliances(call)) {
    // The sixth value joins the level and a number from 6 to 10 taken from the index: alliance 2,
    // at level 5, gives "5_8".
    rows.push(Value::list({a.area, a.name, "", "", a.id, concat(a.level, "_", 6 + a.index % 5),
                           totalPower(call, a.index), a.leader}));
  }
  return {{"allianceList", rows}};
}

// Stores one pick per player, open to watchers until the first race starts. The pick later decides
// which wins claimAdmire pays for and adds one to that alliance's popularity.
Value admire(Call& call) {
  Record& record = recordOf(call);
  if (takesPart(call)) refuse("参赛联盟成员无法膜拜");
  if (record.admired) refuse("大人已膜拜过联盟");
  if (now() >= races().front().start) refuse("膜拜时间已过");
  std::optional<int> chosen;
  // The id alone is not enough, since alliance 7 carries the player's alliance id on another
  // server; the area settles which one is meant.
  for (const Alliance& a : alliances(call))
    if (a.id == call["worshipAllianceID"].integer() && a.area == call["worshipAreaType"].integer())
      chosen = a.index;
  if (!chosen) refuse("联盟不存在");
  // Paying comes before the pick is stored, so a payment that ends the request leaves no pick
  // behind.
  call.account.pay(Award::gold(table("warBaseConfig")[1][1].integer()));
  record.admired = chosen;
  return {{"info", Value::list({1})}};
}

// Absent for a race the alliance has not reached.
Value logRow(Call& call, int alliance, const Race& race, const std::set<int>& claimed) {
  const auto match = matchOf(call, race.warID, alliance);
  if (!match) return {};
  // The alliance may stand on either side of the pair. For a bye the opponent is -1, which sideOf
  // turns into the bye side.
  const int opponent = match->first == alliance ? match->second : match->first;
  const Value side = sideOf(call, opponent, race.warID);
  // 1 for a win, -1 for a loss and 0 while undecided; the undecided case must be tested first, or
  // it would count as a loss.
  const int result = match->winner < 0 ? 0 : match->winner == alliance ? 1 : -1;
  return Value::list({race.warID, match->matchID, claimed.contains(race.warID) ? 1 : 0, side[3], side[1],
                      result, side[2], race.points});
}

// Shows the admired alliance's totals with one row per race it has reached, marked by the claims
// made for admiring, not by those for the player's own wins.
Value admireLog(Call& call) {
  const Record& record = recordOf(call);
  if (!record.admired) refuse("大人尚未膜拜联盟");
  const int index = *record.admired;
  const Alliance a = alliances(call)[index];
  Value rows = Value::list();
  for (const Race& race : races())
    if (const Value row = logRow(call, index, race, record.claimedAdmires); row.isPresent()) rows.push(row);
  return {{"info", Value::list({a.name, a.area, totalPower(call, index), promotionPlace(call, index),
                                winsOf(call, index, false), 0, rows})}};
}

// Shared by claimAdmire and claimWin, which pass their own alliance and their own set of claimed
// races. A match can be paid once through each set, and the points go into the same balance.
Value claimPoints(Call& call, int alliance, std::set<int>& claimed) {
  const auto match = matchByID(call, call["matchID"].integer());
  if (!match || (match->first != alliance && match->second != alliance)) refuse("战斗不存在");
  if (match->winner < 0) refuse("战斗尚未结算");
  if (match->winner != alliance) refuse("本轮未获胜");
  // Claims are kept by race, which is enough because an alliance plays one match in a race. The
  // insert comes after the checks so that an early request does not spend the claim.
  if (!claimed.insert(match->warID).second) refuse("奖励已领取");
  const int64_t points = raceOrRefuse(match->warID).points;
  recordOf(call).integral += points;
  return {{"info", Value::list({points})}};
}

Value claimAdmire(Call& call) {
  Record& record = recordOf(call);
  if (!record.admired) refuse("大人尚未膜拜联盟");
  return claimPoints(call, *record.admired, record.claimedAdmires);
}

Value claimWin(Call& call) {
  needsPart(call);
  return claimPoints(call, 0, recordOf(call).claimedWins);
}

// Lists the pairs of the knockout races drawn so far. A round whose pairs are not known yet is
// left out instead of being sent empty.
Value bracket(Call& call) {
  const auto all = alliances(call);
  Value detail = Value::list();
  std::optional<int> champion;
  for (const Race& race : races()) {
    if (!race.isKnockout) continue;
    const std::vector<Match> matches = matchesOf(call, race.warID);
    if (matches.empty()) continue;
    Value pairs = Value::list();
    for (const Match& m : matches) {
      // A negative index marks the empty seat and must not be used on the alliance list, so the
      // bye's id and area 0 are sent.
      const bool isBye = m.second < 0;
      pairs.push(Value::list({all[m.first].id, isBye ? Value(byeID) : Value(all[m.second].id),
                              all[m.first].area, isBye ? Value(0) : Value(all[m.second].area)}));
    }
    detail.push(Value::list({race.warID, pairs}));
    // Of the rounds of four, two and one matches, the one with a single match is the final; its
    // winner is the champion once decided.
    if (matches.size() == 1 && matches[0].winner >= 0) champion = matches[0].winner;
  }
  return {{"detail", detail},
          {"allianceId", champion ? all[*champion].id : 0},
          {"allianceType", champion ? all[*champion].area : 0}};
}

// One race from the player's side: both line-ups' sizes and summed powers, the servant sent (0 for
// none), the result and whether the win was claimed.
Value fightRow(Call& call, const Race& race) {
  const Record& record = recordOf(call);
  const auto sent = record.dispatches.find(race.warID);
  const int servant = sent == record.dispatches.end() ? 0 : sent->second.servantID;
  const auto match = matchOf(call, race.warID, 0);
  const Value own = sideOf(call, 0, race.warID);
  // Slot 5 of a side holds its member rows, and slot 5 of a member row its power; Value lists
  // count from 1.
  int64_t ownPower = 0;
  for (const Value& row : own[5]) ownPower += row[5].integer();
  // Without a match the opponent's columns are zeros, while the own line-up still shows. The
  // column count stays at twelve, as in the full row below.
  if (!match) return Value::list({race.warID, 0, 0, servant, own[5].size(), ownPower, 0, 0, "", 0, 0, 0});
  const int opponent = match->first == 0 ? match->second : match->first;
  const Value other = sideOf(call, opponent, race.warID);
  int64_t otherPower = 0;
  for (const Value& row : other[5]) otherPower += row[5].integer();
  const int result = match->winner < 0 ? 0 : match->winner == 0 ? 1 : -1;
  return Value::list({race.warID, match->matchID, result, servant, own[5].size(), ownPower, other[1],
                      other[2], other[3], other[5].size(), otherPower,
                      record.claimedWins.contains(race.warID) ? 1 : 0});
}

Value fightList(Call& call) {
  Value rows = Value::list();
  for (const Race& race : races()) rows.push(fightRow(call, race));
  // The promotion place is shown until seeds exist and the final place after that, which is 0 for
  // an alliance outside the seeds. A watcher gets 0 throughout.
  const int place =
      takesPart(call) ? (seeds(call).empty() ? promotionPlace(call, 0) : finalPlace(call, 0)) : 0;
  return {{"match", Value::list({place, alliances(call)[0].level, rows})}};
}

// Sends both line-ups of a decided match. They are worked out again from the same formulas and
// dispatches, not read from a stored fight.
Value playback(Call& call) {
  const auto match = matchByID(call, call["matchID"].integer());
  if (!match) refuse("战斗不存在");
  if (match->winner < 0) refuse("战斗尚未结算");
  return {{"send", Value::list({sideOf(call, match->first, match->warID),
                                sideOf(call, match->second, match->warID)})}};
}

// Servants tied up in the races, fighters and ambushers alike; an ambush id of 0 means none and is
// skipped.
Value usedServants(Call& call) {
  Value ids = Value::list();
  for (const auto& [warID, sent] : recordOf(call).dispatches) {
    ids.push(sent.servantID);
    if (sent.plan.ambushServantID) ids.push(sent.plan.ambushServantID);
  }
  return ids;
}

// A servant serves in one race, as fighter or as ambusher. The excepted race lets a dispatch be
// repeated there without clashing with itself.
bool isSpent(Call& call, int servantID, int exceptWarID) {
  for (const auto& [warID, sent] : recordOf(call).dispatches)
    if (warID != exceptWarID && (sent.servantID == servantID || sent.plan.ambushServantID == servantID))
      return true;
  return false;
}

// Shows the line-up for a race together with the servants already used across the races, those in
// this one included.
Value checkJoin(Call& call) {
  needsPart(call);
  const int warID = raceOrRefuse(call["round"].asInt()).warID;
  return {{"send", joinRows(call, warID)}, {"servant", usedServants(call)}};
}

// The lock moment itself is already too late. Dispatches, withdrawals and cards share this bound,
// which keeps the line-up fixed from the lock on.
void refuseWhenLocked(const Race& race, const char* message) {
  if (now() >= race.lock()) refuse(message);
}

// Sends, replaces or withdraws the player's servant for one race and answers with the line-up as
// it then stands.
Value dispatch(Call& call) {
  needsPart(call);
  const Race race = raceOrRefuse(call["round"].asInt());
  auto& sent = recordOf(call).dispatches;
  const int servantID = call["servantID"].asInt();
  // Servant 0 asks for a withdrawal. Without a dispatch the erase does nothing, and the line-up is
  // returned as it is.
  if (servantID == 0) {
    refuseWhenLocked(race, "当前时间无法撤销");
    const auto found = sent.find(race.warID);
    // The card sits in the row and has been paid for; erasing the row would drop it.
    if (found != sent.end() && found->second.plan.id > 0) refuse("锦囊使用后无法撤回");
    sent.erase(race.warID);
    return {{"send", joinRows(call, race.warID)}};
  }
  refuseWhenLocked(race, "当前时间无法派遣");
  if (!roleOf(call.account).home["servants"].has(servantID)) refuse("门客不存在");
  // This race is excepted, so its own ambusher passes here and is caught by the check on the row
  // below.
  if (isSpent(call, servantID, race.warID)) refuse("该门客已派遣");
  Dispatch& row = sent[race.warID];
  if (row.plan.ambushServantID == servantID) refuse("该门客为伏兵");
  // Replacing the servant keeps the row's card and its time, since these two lines touch the
  // servant, the skin and the power alone.
  row.servantID = servantID, row.skinID = call["servantSkinID"].asInt();
  row.power = std::max<int64_t>(call["force"].integer(), 1);
  return {{"send", joinRows(call, race.warID)}};
}

// Attaches one card to an existing dispatch, for good. The plan is built aside and written to the
// row after payment, so a refusal on the way leaves the row unchanged.
Value usePlan(Call& call) {
  needsPart(call);
  const Race race = raceOrRefuse(call["round"].asInt());
  refuseWhenLocked(race, "当前时间无法使用锦囊");
  auto& sent = recordOf(call).dispatches;
  const auto found = sent.find(race.warID);
  if (found == sent.end()) refuse("请先派遣门客！");
  Dispatch& row = found->second;
  if (row.plan.id > 0) refuse("锦囊使用后无法更换！");
  const int planID = call["planId"].asInt();
  const Value& card = findRow("planDic", "planID", planID);
  if (card.isAbsent()) refuse("锦囊不存在");
  allianceFight::Plan plan{.id = planID};
  // Card 1 is the ambush, the one kind that takes a second servant; for other cards the servant
  // fields of the request are ignored.
  if (planID == 1) {
    const int ambush = call["servantID"].asInt();
    // isSpent skips this race, so the servant already fighting in it has to be compared
    // separately.
    if (ambush == 0 || ambush == row.servantID || isSpent(call, ambush, race.warID))
      refuse("该门客无法作为伏兵");
    // A missing or zero force counts as 1, as it does for a dispatch.
    plan.ambushServantID = ambush, plan.ambushPower = std::max<int64_t>(call["force"].integer(), 1);
    plan.ambushSkinID = call["servantSkinID"].asInt();
  }
  call.account.pay(Award::prop(card["propID"].asInt()));
  row.plan = plan, row.planTime = now();
  return {{"plan",
           Value::list({plan.id, row.planTime, plan.ambushServantID, plan.ambushPower, plan.ambushSkinID})}};
}

// Finds an alliance by id and area together, then gives its power, its promotion place and its
// race log.
Value battleInfo(Call& call) {
  std::optional<int> index;
  for (const Alliance& a : alliances(call))
    if (a.id == call["allianceId"].integer() && a.area == call["allianceAreaType"].integer()) index = a.index;
  if (!index) refuse("联盟不存在");
  Value rows = Value::list();
  for (const Race& race : races()) {
    // The empty set leaves the claim flag at 0. That column and the points are dropped below,
    // where match, opponent's name, area, result and opponent's id remain.
    const Value row = logRow(call, *index, race, {});
    if (row.isAbsent()) continue;
    rows.push(Value::list({race.warID, row[2], row[4], row[5], row[6], row[7]}));
  }
  return {{"info", Value::list({totalPower(call, *index), promotionPlace(call, *index), 0, rows})}};
}

Value votes(Call& call) { return contestVotes(call, type); }
Value vote(Call& call) { return contestVote(call, type); }

Value points(Call& call) {
  const Record& record = recordOf(call);
  Value rows = Value::list();
  for (const auto& [id, count] : record.exchanges) rows.push(Value::list({id, count}));
  return {{"info", Value::list({record.integral})}, {"exchange", rows}};
}

// Trades the tournament's points for an item. The balance, the limit and the count are those in
// Record, and the answer gives the balance after the purchase.
Value exchange(Call& call) {
  Record& record = recordOf(call);
  const int id = call["exchangeID"].asInt();
  const Value& item = findRow("warExchange", "exchangeID", id);
  if (item.isAbsent()) refuse("兑换物品不存在");
  int64_t& count = record.exchanges[id];
  if (count >= item["limitTimes"].integer()) refuse("已无可兑换次数！");
  // The price uses the count before this exchange and rounds up: a base of 50 after three
  // exchanges is 57.88, so 58.
  const auto price = static_cast<int64_t>(std::ceil(item["integral"].number() * std::pow(1.05, count)));
  if (record.integral < price) refuse("活动积分不足");
  record.integral -= price;
  ++count;
  return {
      {"info", Value::list({record.integral, call.account.grant(Value::list({item["rewardFormat"][1]}))})}};
}

const Registered<Handler> handlers[] = {
    {"010000_GC", {enter}},      {"010003_GC", {awardRanks}}, {"010004_GC", {rankList}},
    {"010005_GC", {admireList}}, {"010006_GC", {admire}},     {"010007_GC", {claimAdmire}},
    {"010008_GC", {claimStage}}, {"010009_GC", {claimWin}},   {"010010_GC", {bracket}},
    {"010011_GC", {fightList}},  {"010012_GC", {playback}},   {"010013_GC", {checkJoin}},
    {"010014_GC", {dispatch}},   {"010015_GC", {usePlan}},    {"010016_GC", {battleInfo}},
    {"010017_GC", {admireLog}},  {"010018_GC", {votes}},      {"010019_GC", {vote}},
    {"200203", {points}},        {"200204", {exchange}},
};

}  // namespace
}  // namespace server::war
