/*
 * Answers the tournament's requests: enlisting or worshipping, sending servants, viewing ranks and
 * matches, and claiming awards and points. What the player has done is kept in the account's
 * Standing, while matches, wins and places are worked out by the tournament functions at each
 * request. Enlisting and worshipping belong to the preparation day; line-ups close shortly before
 * each race, and awards open once the races of their list are counted. Points won in matches are
 * collected round by round and then spent in the exchange.
 */
#include <cmath>

#include "server/calendar.hpp"
#include "server/heroPK/tournament.hpp"
#include "server/player/role.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace server::heroPK {
namespace {

constexpr int64_t ownPowerRank = 8, qualifierPoints = 100, finalPoints = 200, shownRanks = 50;

Standing& standingOf(Call& call) { return call.account.of<Standing>(); }
Side own(Call& call) { return ownSide(call.account, call.ownArea()); }

Value head(int figureID, int officeLV) { return Value::list({figureID, officeLV, 0, 0}); }

// Gives area, user, name, head and power. The all-zero side is a bye and gets a blank row; another
// side without a positive user gets an empty list, which situation takes as not taking part.
Value sideRow(Call& call, const Side& side) {
  if (side.userID <= 0)
    return side.areaType == 0 && side.userID == 0 ? Value::list({0, 0, "", head(0, 0), 0}) : Value::list();
  // Tested before the rival lookup, because the player is not among rivals() and entrantOf would
  // find nothing.
  if (side == own(call))
    return Value::list({side.areaType, side.userID, call.account.nickName, head(1, 18), 61'000'000});
  const Entrant* rival = entrantOf(side);
  return Value::list({side.areaType, side.userID, rival ? rival->name : "",
                      head(rival ? rival->figureID : 1, 15), rival ? rival->power : 0});
}

// Includes the drawn but undecided match of the coming race, whose result is still 0.
Value matchRows(Call& call, const Side& side) {
  Value rows = Value::list();
  for (const Match& match : matches(call.account, call.ownArea())) {
    if (!(match.one == side || match.two == side)) continue;
    rows.push(Value::list(
        {match.roundID, match.matchID, sideRow(call, match.one), sideRow(call, match.two), match.result}));
  }
  return rows;
}

// Sets list as well as returning the ranking: 1 until the last qualifier race is counted, 2 from
// then on.
std::vector<Side> currentList(Call& call, int& list) {
  list = isComputed(qualifiers) ? 2 : 1;
  return ranking(call.account, call.ownArea(), list);
}

// Places count from 1, and 0 means the side is not in the ranking.
int placeOf(const std::vector<Side>& sides, const Side& side) {
  const auto found = std::ranges::find(sides, side);
  return found == sides.end() ? 0 : static_cast<int>(found - sides.begin()) + 1;
}

Value rankRows(Call& call, const std::vector<Side>& sides) {
  Value rows = Value::list();
  for (const Side& side : sides) {
    // Only the rows are cut at 50. Callers look up the player's place in the full ranking, so
    // place 57 is still reported though its row is not.
    if (rows.size() >= shownRanks) break;
    const Value row = sideRow(call, side);
    // Value lists count from 1, so row[3] is the name that sideRow put third.
    rows.push(
        Value::list({side.userID, row[3], side.areaType, popularityOf(call.account, call.ownArea(), side),
                     winsOf(call.account, call.ownArea(), side)}));
  }
  return rows;
}

// The first list is final after the last qualifier race, the second after the last race of all.
bool isListSettled(int list) { return isComputed(list == 1 ? qualifiers : qualifiers + finals); }

Value awardStates(Call& call) {
  Value rows = Value::list();
  for (int list = 1; list <= 2; ++list) {
    const int place =
        standingOf(call).isEnlisted ? placeOf(ranking(call.account, call.ownArea(), list), own(call)) : 0;
    // The second ranking also holds those who missed the final, so a place beyond the finalists is
    // shown as 0.
    const int shown = list == 2 && place > finalists ? 0 : place;
    // Lists are numbered from 1 but claimed is indexed from 0, hence list - 1.
    rows.push(Value::list({shown, standingOf(call).claimed[list - 1] ? 1 : 0, isListSettled(list) ? 1 : 0}));
  }
  return rows;
}

Value freeEntrants() {
  Value rows = Value::list();
  // rivals() is built in falling order of power, so these are the strongest ones. The second bound
  // covers a field smaller than freeRank.
  for (size_t i = 0; i < freeRank && i < rivals().size(); ++i)
    rows.push(Value::list({rivals()[i].areaType, rivals()[i].userID, rivals()[i].name}));
  return rows;
}

// The won rounds of whoever's points the player collects.
Side collected(Call& call) { return standingOf(call).isEnlisted ? own(call) : standingOf(call).worshipped; }

bool isWonBy(const Match& match, const Side& side) {
  // Results 0 (undecided) and 9 (both lose) match neither half, so nobody wins such a match.
  return (match.one == side && match.result == 1) || (match.two == side && match.result == 2);
}

bool hasPointsWaiting(Call& call) {
  const Side side = collected(call);
  // A side fights once per round, so the round number is enough to mark a win as claimed.
  for (const Match& match : matches(call.account, call.ownArea()))
    if (isWonBy(match, side) && !standingOf(call).claimedRounds.contains(match.roundID)) return true;
  return false;
}

Value calcus() {
  Value rounds = Value::list();
  for (int round = 1; round <= qualifiers + finals; ++round)
    if (isComputed(round)) rounds.push(round);
  return rounds;
}

Value enter(Call& call) {
  const Standing& standing = standingOf(call);
  int list = 1;
  // Has to run before info is built, because it fills in list.
  const std::vector<Side> sides = currentList(call, list);
  const Value info =
      Value::list({standing.isEnlisted ? 1 : 0, standing.worshipped.areaType, standing.worshipped.userID,
                   popularityOf(call.account, call.ownArea(), own(call)),
                   winsOf(call.account, call.ownArea(), own(call)), list, hasPointsWaiting(call) ? 1 : 0});
  return {{"verNo", Value::list({times("heroPK").iStart})},
          {"info", info},
          {"rank", rankRows(call, sides)},
          {"red", awardStates(call)},
          {"freeStr", freeEntrants()},
          {"calcus", calcus()}};
}

Value awardView(Call& call) { return {{"info", awardStates(call)}}; }

Value rankList(Call& call) {
  const int list = call["showType"].asInt() == 2 ? 2 : 1;
  const std::vector<Side> sides = ranking(call.account, call.ownArea(), list);
  const int place = standingOf(call).isEnlisted ? placeOf(sides, own(call)) : 0;
  return {{"info", Value::list({place, popularityOf(call.account, call.ownArea(), own(call)),
                                winsOf(call.account, call.ownArea(), own(call))})},
          {"rank", rankRows(call, sides)}};
}

Value tiers(int list) { return fixedAnswer("heroPKConfig")[list == 1 ? "jjreward" : "jsreward"]; }

Value claimList(Call& call) {
  const int list = call["matchType"].asInt() == 2 ? 2 : 1;
  Standing& standing = standingOf(call);
  if (!isListSettled(list)) refuse("排名统计中，请稍后领取");
  const int place = standing.isEnlisted ? placeOf(ranking(call.account, call.ownArea(), list), own(call)) : 0;
  Value reward;
  // The loop does not stop at a match: if tiers overlapped, the last one holding the place would
  // count.
  for (const Value& tier : tiers(list))
    if (place >= tier[1].integer() && place <= tier[2].integer()) reward = tier[3];
  if (reward.isAbsent()) refuse("大人未达到领奖条件");
  // exchange sets the mark and returns the old one in a single step. It stands after the settled
  // and tier checks, so a refusal there does not use up the claim.
  if (std::exchange(standing.claimed[list - 1], true)) refuse("奖励已领取");
  return {{"info", Value::list({place, call.account.grant(reward)})}};
}

Value enlist(Call& call) {
  Standing& standing = standingOf(call);
  if (!isPreparationDay()) refuse("仅可在备战日报名");
  if (standing.isEnlisted) refuse("大人已报名参赛");
  // Read before worshipped is cleared below. Someone who worshipped first pays only the difference
  // to the enlisting price, and gives up the worshipped entrant, because an enlisted player
  // collects points for their own wins.
  const bool refunds = standing.worshipped.userID != 0;
  call.account.pay(Award::gold(refunds ? enlistPrice - worshipPrice : enlistPrice));
  standing.worshipped = {};
  standing.isEnlisted = true;
  return {{"gold", Value::list({call.account.gold()})}};
}

Value worshipRow(Call& call, const Entrant& rival) {
  return Value::list({rival.userID, rival.name, rival.areaType, rival.power,
                      popularityOf(call.account, call.ownArea(), {rival.areaType, rival.userID}),
                      head(rival.figureID, rival.officeLV)});
}

Value worshipList(Call& call) {
  const Side wanted{call["queryAreaType"].integer(), call["queryUserID"].integer()};
  Value rows = Value::list();
  for (const Entrant& rival : rivals()) {
    // A wanted user of 0 means no search, so the first 20 rivals are listed; otherwise area and
    // user must both match.
    const bool isWanted =
        wanted.userID == 0 || (rival.areaType == wanted.areaType && rival.userID == wanted.userID);
    if (isWanted && rows.size() < 20) rows.push(worshipRow(call, rival));
  }
  return {{"info", rows}};
}

Value worship(Call& call) {
  Standing& standing = standingOf(call);
  const Side target{call["targetAreaType"].integer(), call["targetUserID"].integer()};
  if (!isPreparationDay()) refuse("仅可在备战日膜拜");
  if (standing.isEnlisted) refuse("参赛玩家无法膜拜");
  if (standing.worshipped.userID != 0) refuse("大人已膜拜过其他参赛玩家");
  // entrantOf knows only rivals, so players cannot worship themselves.
  if (!entrantOf(target)) refuse("该玩家未参赛");
  call.account.pay(Award::gold(worshipPrice));
  // This also raises the target's popularity by one, as popularityOf compares each side with
  // worshipped.
  standing.worshipped = target;
  return {{"gold", Value::list({call.account.gold()})}};
}

Value situation(Call& call) {
  const Side target{call["targetAreaType"].integer(), call["targetUserID"].integer()};
  const Value card = sideRow(call, target);
  if (card.empty()) refuse("该玩家未参赛");
  int list = 1;
  const std::vector<Side> sides = currentList(call, list);
  Value receive = Value::list();
  for (const int round : standingOf(call).claimedRounds) receive.push(round);
  // card[3], card[4] and card[5] are the name, head and power from sideRow.
  return {{"info", Value::list({card[3], card[5], placeOf(sides, target),
                                winsOf(call.account, call.ownArea(), target),
                                popularityOf(call.account, call.ownArea(), target), card[4]})},
          {"fight", matchRows(call, target)},
          {"receive", receive}};
}

Value claimPoints(Call& call) {
  const int round = call["roundID"].asInt();
  Standing& standing = standingOf(call);
  const Side side = collected(call);
  bool isWon = false;
  for (const Match& match : matches(call.account, call.ownArea()))
    isWon = isWon || (match.roundID == round && isWonBy(match, side));
  // Undecided matches are won by nobody, so a round that is not counted yet is refused here too.
  if (!isWon) refuse("该场对战未获胜");
  // insert reports whether the round was new, which makes the check and the mark one step. Three
  // qualifier wins and one win in the final bring 3 × 100 + 200 = 500 points.
  if (!standing.claimedRounds.insert(round).second) refuse("积分已领取");
  const int64_t points = round > qualifiers ? finalPoints : qualifierPoints;
  standing.points += points;
  return {{"info", Value::list({points})}};
}

// Sends only the pairs of the final's first race, each side with the number of the last step it
// won. The later pairs follow from these numbers: a side that wins two races and loses the third
// has progress 2, and one that loses at once has 0.
Value bracket(Call& call) {
  Value pairs = Value::list();
  // The finalists are not known before the last qualifier race is counted.
  if (!isComputed(qualifiers)) return {{"info", pairs}};
  std::map<int64_t, int> progress;
  for (const Match& match : matches(call.account, call.ownArea())) {
    if (match.roundID <= qualifiers) continue;
    for (const Side& side : {match.one, match.two})
      if (isWonBy(match, side))
        progress[side.userID] = std::max(progress[side.userID], match.roundID - qualifiers);
  }
  for (const Match& match : matches(call.account, call.ownArea())) {
    if (match.roundID != qualifiers + 1) continue;
    Value pair = Value::list();
    for (const Side& side : {match.one, match.two}) {
      const Value row = sideRow(call, side);
      pair.push(Value::list({side.areaType, side.userID, progress[side.userID], row[3], row[4]}));
    }
    pairs.push(pair);
  }
  return {{"info", pairs}};
}

Value dispatchRows(Call& call) {
  Value rows = Value::list();
  // Lists servants that have been counted in a saved line-up, including those whose count has
  // since dropped to 0. Each restore raises a servant's limit by one.
  for (const auto& [servantID, used] : standingOf(call).used)
    rows.push(Value::list({servantID, used, dispatches + standingOf(call).restored[servantID]}));
  return rows;
}

Value ownMatches(Call& call) {
  if (!standingOf(call).isEnlisted) refuse("大人未报名参赛");
  int list = 1;
  const std::vector<Side> sides = currentList(call, list);
  Value receive = Value::list(), send = Value::list();
  for (const int round : standingOf(call).claimedRounds) receive.push(round);
  for (const auto& [round, ids] : standingOf(call).lineUps)
    send.push(Value::list({round, Value::listOf(ids)}));
  return {{"info", Value::list({placeOf(sides, own(call)), winsOf(call.account, call.ownArea(), own(call)),
                                dispatchRows(call)})},
          {"fight", matchRows(call, own(call))},
          {"receive", receive},
          {"send", send}};
}

std::vector<int> idsOf(const std::string& text) {
  std::vector<int> ids;
  size_t from = 0;
  while (from < text.size()) {
    // Without a further comma, find gives npos and min turns it into the end of the text. "3,17"
    // gives 3 and 17, an empty text gives no ids, and a part that is no number becomes 0 through
    // atoi.
    const size_t comma = std::min(text.find(',', from), text.size());
    ids.push_back(std::atoi(text.substr(from, comma - from).c_str()));
    from = comma + 1;
  }
  return ids;
}

Value sendServants(Call& call) {
  Standing& standing = standingOf(call);
  const int round = call["roundID"].asInt();
  if (!standing.isEnlisted) refuse("大人未报名参赛");
  if (round < 1 || round > qualifiers + finals) refuse("赛事不存在");
  // The line-up closes preFightMinutes before the race, not at its start.
  if (now() >= raceTime(round) - preFightMinutes * 60) refuse("该场赛事已进入开战倒计时，无法调整派遣");
  const std::vector<int> ids = idsOf(call["servantIDStr"].text());
  if (std::ssize(ids) > slots) refuse("派遣已达上限！");
  // Counted on a copy: a refused line-up leaves the counts as they were.
  std::map<int, int64_t> used = standing.used;
  // The round's earlier line-up is given back first, so that sending the same servants again costs
  // nothing: a count of 1 drops to 0 and returns to 1.
  for (const int id : standing.lineUps[round]) --used[id];
  for (const int id : ids) {
    if (!roleOf(call.account).home["servants"].has(id)) refuse("门客不存在");
    // Counting goes on inside the loop, so an id named twice in one line-up uses two dispatches.
    if (used[id] >= dispatches + standing.restored[id]) refuse("门客派遣次数不足");
    ++used[id];
  }
  standing.used = std::move(used);
  // An empty list is accepted and clears the round's line-up.
  standing.lineUps[round] = ids;
  return {};
}

Value restore(Call& call) {
  Standing& standing = standingOf(call);
  const int id = call["servantID"].asInt();
  // The cap holds for each servant separately, and each restore costs one restoreProp.
  if (standing.restored[id] >= restores) refuse("已无恢复次数");
  call.account.pay(Award::prop(restoreProp));
  ++standing.restored[id];
  return {};
}

double levelEffect(int skillID) {
  const double effect = findRow("servantSkill", "skillID", skillID)["initial"].number();
  // The result is used as a divisor, so a missing or zero effect becomes 1.
  return effect > 0 ? effect : 1;
}

Value entries(const std::vector<yamen::bout::HeroServant>& servants) {
  Value rows = Value::list();
  for (const auto& servant : servants) {
    // The fight holds effects, but the rows carry skill levels, so the multiplication in
    // skillEffect is undone here. With an initial effect of 0.02, a critical of 0.14 gives level
    // 7; lround removes the floating-point error.
    const Value skill = Value::list(
        {std::lround(servant.critical / levelEffect(1)), std::lround(servant.criticalHarm / levelEffect(2))});
    rows.push(Value::list({servant.servantID, servant.honorID, servant.skinID, servant.lv, servant.maxHP,
                           servant.attr, skill}));
  }
  return rows;
}

Value review(Call& call) {
  for (const Match& match : matches(call.account, call.ownArea())) {
    if (match.matchID != call["matchID"].integer() || match.roundID != call["roundID"].asInt()) continue;
    if (match.result == 0) refuse("战斗结果统计中");
    const Side viewer = collected(call);
    // Sends the seed and line-ups that decide used for this match. The number before the line-ups
    // is the viewer's side, and someone who took no part sees it as side 1.
    return {{"info", Value::list({match.seed, match.two == viewer ? 2 : 1, entries(match.oneServants),
                                  entries(match.twoServants)})}};
  }
  refuse("对战不存在");
}

Value exchangeRows() { return fixedAnswer("heroPKConfig")["exchange"]; }

Value exchangeView(Call& call) {
  Value rows = Value::list();
  for (const auto& [id, count] : standingOf(call).exchanged) rows.push(Value::list({id, count}));
  return {{"info", Value::list({standingOf(call).points})}, {"exchange", rows}};
}

// ceil(base × (1 + rate)^n), rounded to 14 significant digits first.
int64_t priceOf(const Value& row, int64_t times) {
  // Without the rounding, ceil would charge for floating-point noise: 100 × 1.1 comes out just
  // above 110 and would cost 111. times counts earlier exchanges, so the first one costs the base
  // price, rounded up.
  const double raw = row[3].number() * std::pow(1 + row[5].number(), static_cast<double>(times));
  return static_cast<int64_t>(std::ceil(std::stod(numberText(raw))));
}

Value exchangeItem(Call& call) {
  Standing& standing = standingOf(call);
  const int id = call["exchangeID"].asInt();
  for (const Value& row : exchangeRows()) {
    if (row[1].asInt() != id) continue;
    int64_t& times = standing.exchanged[id];
    // A limit of 0 or less means the item can be exchanged without end.
    if (row[4].integer() > 0 && times >= row[4].integer()) refuse("兑换次数已达上限");
    // Taken before times goes up, so the price is the one for the exchanges already made.
    const int64_t price = priceOf(row, times);
    if (standing.points < price) refuse("积分不足");
    standing.points -= price;
    ++times;
    const Value granted = call.account.grant(Value::list({row[2]}));
    return {{"info", Value::list({standing.points, granted[1]})}};
  }
  refuse("兑换物品不存在");
}

Value powerRank(Call&) { return {{"rank", Value::list({ownPowerRank})}}; }

Value configuration() {
  Value rounds = Value::list();
  for (int round = 1; round <= qualifiers + finals; ++round)
    rounds.push(Value::list({round, raceTime(round), round <= qualifiers ? 1 : 2}));
  // Starts from the fixed table and replaces what depends on the calendar and the constants, so
  // the schedule sent matches the one raceTime enforces. The base list is read by position, so its
  // order matters.
  Value record = fixedAnswer("heroPKConfig");
  record.set("verNo", times("heroPK").iStart);
  record.set("rounds", rounds);
  record.set("base", Value::list({enlistRank, freeRank, preFightMinutes, countingMinutes, enlistPrice,
                                  worshipPrice, restores, restoreProp, 0, dispatches, slots}));
  return record;
}

const Registered<Handler> handlers[] = {
    {"300000_GC", {enter}},         {"300001_GC", {awardView}},  {"300002_GC", {rankList}},
    {"300003_GC", {claimList}},     {"300004_GC", {enlist}},     {"300005_GC", {worshipList}},
    {"300006_GC", {worship}},       {"300007_GC", {situation}},  {"300008_GC", {claimPoints}},
    {"300009_GC", {bracket}},       {"300010_GC", {ownMatches}}, {"300011_GC", {sendServants}},
    {"300012_GC", {restore}},       {"300013_GC", {review}},     {"201701-425", {exchangeView}},
    {"201702-425", {exchangeItem}}, {"090002", {powerRank}}};
const Registered<Activity> activity{"heroPK", {9, 425, "枭雄争霸"}};
const Registered<TableMaker> maker{"000001_GC-425-1", {[] { return configuration(); }}};

}  // namespace
}  // namespace server::heroPK
