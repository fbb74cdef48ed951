/*
 * Answers the client's requests for the digging event and registers the handlers. A request is
 * looked up by code, its handler fetches the account's Field, checks the rules, changes the field
 * and returns rows built from it. Digging uncovers blocks, which startFight or openChest then
 * assign to a taker; fights also feed the score behind the rankings and the points spent in the
 * shop. Both releases share the handlers and the field, and the suffix of the code tells them
 * apart where they differ.
 */
#include <cmath>
#include <deque>

#include "server/areaImperial/field.hpp"
#include "server/calendar.hpp"
#include "server/cards/players.hpp"
#include "server/multiNewListRank/contests.hpp"
#include "server/tables.hpp"
#include "util/mathlib.hpp"

namespace server::areaImperial {
namespace {

constexpr const char* calendar = "areaImperial";
constexpr int restoreProp = 71, digBase = 20;
constexpr ShopTables shopTables{"areaImperialShop", "areaImperialExchange", 1, 20};
constexpr int64_t regainSpan = 30 * 60, rivalCount = 50, firstRival = 37000;

Field& fieldOf(Call& call) { return areaImperial::fieldOf(call.account, call.ownArea()); }
bool isSecond(Call& call) { return call.code.ends_with("_GC"); }
int smallTypeOf(Call& call) { return isSecond(call) ? 414 : 402; }
std::pair<int, int> placeOf(Call& call) { return {call["x"].asInt(), call["y"].asInt()}; }

void refuseOutsideHours() {
  if (!times(calendar).isRunning()) refuse("活动时间已结束");
}

// Digs come back one at a time and only from zero: however long the player was away, a single dig
// is added. nextExploreAt holds the moment of the last dig or regain, so the wait is measured from
// there. Handlers that read or spend digsLeft call this first, or they would work with a stale
// count.
void regain(Field& field) {
  if (field.digsLeft <= 0 && now() >= field.nextExploreAt + regainSpan) {
    field.digsLeft = 1;
    field.nextExploreAt = now();
  }
}

Value fightRows(Field& field) {
  Value rows = Value::list();
  // The last value is 1 while the servant is spent; after restore it returns to 0 although the
  // fight count stays.
  for (const auto& [servantID, fights] : field.fights)
    rows.push(Value::list({servantID, fights, field.spent.contains(servantID) ? 1 : 0}));
  return rows;
}

Value mainEntry(Call& call) {
  Field& field = fieldOf(call);
  regain(field);
  return {{"info", Value::list({0, field.digsLeft, field.nextExploreAt, field.shop.charms, 0, layers,
                                field.boughtDigs, digBase})},
          {"refresh", Value::fromJson("[[0, 10, 2], [10, 50, 3], [50, 100, 5]]")}};
}

Value grid(Call& call) {
  Field& field = fieldOf(call);
  Value rows = Value::list();
  for (const auto& [place, block] : field.dug) {
    if (field.dugUnseen.contains(place)) continue;
    // A copy, so that hiding the taker from the client leaves the stored block as it is.
    Block shown = block;
    if (field.takenUnseen.contains(place)) shown.takerID = 0, shown.takerName.clear(), shown.takerArea = 0;
    rows.push(shown.gridRow(place.first, place.second));
  }
  return {{"info", rows}};
}

Value dig(Call& call) {
  refuseOutsideHours();
  Field& field = fieldOf(call);
  const auto place = placeOf(call);
  if (place.first < 0 || place.first > 5 || place.second < 0 || place.second >= layers) refuse("土块不存在");
  regain(field);
  // Erasing makes the ally's lead count once. Such a dig costs nothing and leaves the timer alone,
  // and the answer carries 0 instead of 1 as its second value; asking again for the same place is
  // then refused as already dug.
  const bool isAllyFirst = field.dugUnseen.erase(place) > 0;
  if (!isAllyFirst) {
    if (field.dug.contains(place)) refuse("该土块已被挖掘");
    if (field.digsLeft <= 0) refuse("挖掘次数不足");
    --field.digsLeft;
    // Restarts the wait that regain measures, also while digs are left.
    field.nextExploreAt = now();
    Block& block = field.dug[place];
    block.content = contentAt(place.first, place.second);
    block.hpLeft = fullHP(block.content);
  }
  // Reached without a block when the ally was first, since the player's own dig has stored one
  // above. contentAt depends on the place alone, so the ally's block holds what the player would
  // have found.
  if (!field.dug.contains(place)) {
    Block& block = field.dug[place];
    block.content = contentAt(place.first, place.second);
    block.hpLeft = fullHP(block.content);
  }
  const Block& block = field.dug[place];
  return {{"info", Value::list({block.content, isAllyFirst ? 0 : 1, block.takerName, field.digsLeft,
                                field.nextExploreAt, field.boughtDigs, block.takerID, block.takerArea})}};
}

Value buyDig(Call& call) {
  refuseOutsideHours();
  Field& field = fieldOf(call);
  regain(field);
  if (field.digsLeft > 0) refuse("大人挖掘次数充足无需补充");
  // The price rises by digBase with each purchase: 20, 40, 60. It is taken from the count before
  // the increment below.
  call.account.pay(Award::gold((field.boughtDigs + 1) * digBase));
  ++field.boughtDigs;
  ++field.digsLeft;
  return {
      {"info", Value::list({field.digsLeft, field.nextExploreAt, field.boughtDigs, call.account.gold()})}};
}

// Returns a reference into field.dug, so callers change the stored block. The last line relies on
// refuse not returning, because found may be the end iterator.
Block& guardianAt(Field& field, std::pair<int, int> place) {
  const auto found = field.dug.find(place);
  if (found == field.dug.end() || !found->second.isGuardian()) refuse("守陵者不存在");
  return found->second;
}

// Players of the server strike now and then while one watches.
void othersStrike(Block& block) {
  // Strikes fall on the third, sixth and ninth poll and so on. A block with a taker leaves before
  // its poll is counted.
  if (block.takerID || ++block.polls % 3 != 0) return;
  // Leaving one hit point means these rivals can never make the kill, which would need a taker
  // set. At one hit point left the blow is 0 and nothing is recorded.
  const int64_t blow = std::min(block.hpLeft - 1, fullHP(block.content) / 40);
  if (blow <= 0) return;
  block.hpLeft -= blow;
  const int64_t rival = firstRival + block.content;
  for (Damage& row : block.damage) {
    // A rival already in the list gets the blow added to its row, so fighters counts it once.
    if (row.userID == rival) return void(row.damage += blow);
  }
  block.damage.push_back({rival, 1, playerName(rival), blow});
  ++block.fighters;
}

Value joinFight(Call& call) {
  Field& field = fieldOf(call);
  Block& block = guardianAt(field, placeOf(call));
  // Must come before the rows are built, so that the answer shows the strike.
  othersStrike(block);
  return {{"info", block.enemyRow()}, {"servant", fightRows(field)}, {"rank", block.damageRows()}};
}

// The checks run in an order that costs the player nothing on early exits: a spent servant, the
// welfare notice and a guardian already killed all leave before the servant is marked as spent.
Value startFight(Call& call) {
  refuseOutsideHours();
  Field& field = fieldOf(call);
  Block& block = guardianAt(field, placeOf(call));
  const int servantID = call["servantID"].asInt();
  if (field.spent.contains(servantID)) refuse("该门客今日已出战");
  // The second release answers a changed fief welfare once, before the first fight.
  if (isSecond(call) && !field.isWelfareTold) {
    field.isWelfareTold = true;
    return {{"welfare", Value::list()}};
  }
  Value info = Value::list({0, Value::list()});
  // Somebody killed the guardian before: the answer has score 0 and no award, with the current
  // rows for the client to catch up.
  if (block.takerID) return {{"info", info}, {"rank", block.damageRows()}, {"npc", block.enemyRow()}};
  ++field.fights[servantID];
  field.spent.insert(servantID);
  // Without a fightPower in the request the servant's number decides: servant 30 strikes with
  // 350,000,000.
  const int64_t power = call.fields.has("fightPower") ? call["fightPower"].integer()
                                                      : 380'000'000 - int64_t{servantID} * 1'000'000;
  // Capped at what is left, so an overkill neither drives hpLeft below zero nor earns extra score.
  const int64_t damage = std::min(block.hpLeft, power);
  block.hpLeft -= damage;
  // One point per full million and 10 for taking part: 350,000,000 gives 360, and 500,000 gives
  // 10.
  const int64_t score = damage / 1'000'000 + 10;
  field.score += score;
  field.shop.points += score;
  bool found = false;
  for (Damage& row : block.damage) {
    if (row.userID == call.account.userID) row.damage += damage, found = true;
  }
  // Players take part, however often they fight.
  if (!found) {
    block.damage.push_back({call.account.userID, call.ownArea(), call.account.nickName, damage});
    ++block.fighters;
  }
  if (block.hpLeft <= 0) {
    const Value& row = findRow("areaImperialConfig", "npcID", block.content);
    // Setting the taker closes the block: later fights take the early answer above and
    // othersStrike leaves it alone.
    block.takerID = call.account.userID;
    block.takerName = call.account.nickName;
    block.takerArea = call.ownArea();
    const int64_t struck = row["struckScore"].integer();
    field.score += struck;
    field.shop.points += struck;
    const Value award = row["struckAward"][1];
    call.account.grant(Value::list({award}));
    // The score gained counts the kill's.
    info = Value::list({score + struck, award});
  } else {
    info = Value::list({score, Value::list()});
  }
  return {{"info", info}, {"rank", block.damageRows()}, {"npc", block.enemyRow()}};
}

Value openChest(Call& call) {
  refuseOutsideHours();
  Field& field = fieldOf(call);
  const auto place = placeOf(call);
  const auto found = field.dug.find(place);
  if (found == field.dug.end() || found->second.isGuardian() || found->second.content == 0)
    refuse("密藏不存在");
  Block& chest = found->second;
  // The rival's claim comes to light on the first try to open this chest. With the taker set, the
  // block below is skipped, so the player neither pays nor receives anything and sees who was
  // first.
  if (field.takenUnseen.erase(place) > 0) {
    const int64_t rival = firstRival + 77;
    chest.takerID = rival;
    chest.takerName = playerName(rival);
    chest.takerArea = mathlib::added(call.ownArea(), 1);
  }
  Value award = Value::list();
  if (!chest.takerID) {
    const Value& row = findRow("areaImperialConfig", "npcID", chest.content);
    // The prop named by the table row is paid before the award is granted and the chest marked as
    // taken.
    call.account.pay(Award::prop(row["userProp"].asInt()));
    award = row["struckAward"][1];
    call.account.grant(Value::list({award}));
    chest.takerID = call.account.userID;
    chest.takerName = call.account.nickName;
    chest.takerArea = call.ownArea();
  }
  return {{"info", Value::list({award, chest.takerID, chest.takerName, chest.takerArea})}};
}

Value shop(Call& call) {
  const EventShop& shop = fieldOf(call).shop;
  return withCounts({{"info", Value::list({shop.points, call.account.gold(), shop.charms})}}, shop);
}

Value buy(Call& call) {
  refuseOutsideHours();
  return buyPack(call, fieldOf(call).shop, shopTables);
}

// Has no check of the hours, unlike buy, so points can still be exchanged once digging has closed.
Value exchange(Call& call) { return exchangePoints(call, fieldOf(call).shop, shopTables); }

Value restore(Call& call) {
  Field& field = fieldOf(call);
  const int servantID = call["servantID"].asInt();
  // The count must be exactly 1, so a servant can be restored once: after the second fight it is 2
  // and this refuses.
  if (field.fights[servantID] != 1 || !field.spent.contains(servantID)) refuse("该门客无需恢复");
  call.account.pay(Award::prop(restoreProp));
  field.spent.erase(servantID);
  return Value::record();
}

Value ownPersonal(Call& call, Field& field) {
  // Without a voucher or a score the first value is a text instead of a place; rankList tells the
  // two cases apart by that.
  if (!contest::holdsVoucher(call.account, smallTypeOf(call)) || field.score <= 0)
    return Value::list({"暂无名次", field.score});
  return Value::list({contest::ownPlace, field.score});
}

// Sent in no order, two of them level on score; the client ranks them.
Value serverRows(Call& call, Field& field) {
  const std::vector<int64_t> areas = contest::rankedAreas(smallTypeOf(call), call.ownArea());
  Value rows = Value::list();
  // Runs from the last place to the first. place is unsigned, so the loop has to stop at 1 and
  // index with place - 1.
  for (size_t place = areas.size(); place >= 1; --place) {
    // First place has 5,000,000, and from the third on all have 1,666,666. Second place moves with
    // the player: a score of 6400 makes it 2,006,400.
    const int64_t score =
        place == 2 ? 2'000'000 + field.score : 5'000'000 / int64_t(std::min<size_t>(place, 3));
    rows.push(Value::list({areas[place - 1], score, int64_t(place) * 10}));
  }
  return rows;
}

Value awardList(Call& call) {
  Field& field = fieldOf(call);
  return {{"info", ownPersonal(call, field)}, {"score", serverRows(call, field)}};
}

Value rankList(Call& call) {
  Field& field = fieldOf(call);
  if (call["rankID"].asInt() == 1)
    return {{"rank", serverRows(call, field)}, {"myRank", Value::list({0, call.ownArea(), 0})}};
  const Value own = ownPersonal(call, field);
  const bool isRanked = own[1].optionalInteger().has_value();
  Value rows = Value::list();
  for (int place = 1; place <= rivalCount; ++place) {
    // An unranked player gets no row, and a rival fills the place instead.
    if (isRanked && place == contest::ownPlace) {
      rows.push(Value::list({call.ownArea(), call.account.nickName, 0, field.score, call.account.userID}));
      continue;
    }
    const int64_t id = firstRival + place;
    // Neighbouring places lie 520 points apart around the player's own score, so the rows stay in
    // order; the floor of 100 keeps low scores from going negative.
    const int64_t score = std::max<int64_t>(100, field.score + (contest::ownPlace - place) * 520);
    rows.push(Value::list({1 + place % 8, playerName(id), 0, score, id}));
  }
  return {{"rank", rows}, {"myRank", own}};
}

using Answer = Value (*)(Call&);
const std::pair<int, Answer> operations[] = {
    {0, mainEntry}, {1, grid},     {2, dig},  {3, openChest}, {4, joinFight},  {5, startFight}, {6, rankList},
    {8, shop},      {9, exchange}, {10, buy}, {11, buyDig},   {12, awardList}, {13, restore},
};

// Pads the operation to two digits: 2 becomes 080102_RC, and 11 becomes 180111_GC with the other
// prefix and suffix.
std::string codeOf(const char* prefix, int operation, const char* suffix) {
  return prefix + std::string(operation < 10 ? "0" : "") + std::to_string(operation) + suffix;
}

// A deque does not move the elements it holds as it grows at the end, which a vector may do.
const std::deque<Registered<Handler>> handlers = [] {
  std::deque<Registered<Handler>> all;
  for (const auto& [operation, answer] : operations) {
    all.emplace_back(codeOf("0801", operation, "_RC"), Handler{answer});
    all.emplace_back(codeOf("1801", operation, "_GC"), Handler{answer});
  }
  return all;
}();

const Value dailyHours{{"pStart", 10}, {"pEnd", 22}};
// The numbers 402 and 414 must agree with smallTypeOf, which the rankings use to look up the
// contest.
const Registered<Activity> activities[] = {
    {"areaImperial", {contest::crossServerType, 402, "皇陵争霸赛", dailyHours}},
    {"newAreaImperial", {contest::crossServerType, 414, "皇陵争霸赛", dailyHours, calendar}},
};

}  // namespace
}  // namespace server::areaImperial
