/*
 * Answers the requests of the trading voyage: the sea map, sailing, buying and selling, ship
 * upgrades, robbing rivals and the vote. The handlers work on the Voyage that voyageOf gives for
 * the account, and a destCity other than 0 marks a ship under way, which bars trading and a new
 * departure. Rivals are shared figures that are never changed here; what the player robs is
 * recorded in the voyage and subtracted when a purse is shown. Handlers make their checks before
 * they change the voyage, so a refused request leaves its funds, goods and course as they were.
 */
#include <algorithm>
#include <cmath>

#include "server/cards/players.hpp"
#include "server/navigateTrade/market.hpp"
#include "server/navigateTrade/rivals.hpp"
#include "server/navigateTrade/voyage.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"

namespace server::navigateTrade {
namespace {

constexpr int ownAlliancePlace = 4, speedUpProp = 2786, speedUpMinutes = 5, robbedGoods = 12;
constexpr int64_t freeRefreshSeconds = 30 * 60;

std::string allianceOf(Account&) { return "青云阁"; }

// 2 speeds up, 3 robs funds, 4 robs goods; 0 for what the markets do not sell.
int playPropType(int propID) {
  const Value props = configuration()["playProp"];
  for (const Value& prop : props) {
    if (prop[2].asInt() == propID) return prop[1].asInt();
  }
  return 0;
}

Value ownShip(Call& call, const Voyage& voyage) {
  return Value::list({call["areaType"], call.account.userID, call.account.nickName, allianceOf(call.account),
                      voyage.level, voyage.city, voyage.destCity, voyage.arriveTime, voyage.departTime});
}

int64_t mapGeneration(const Voyage& voyage) {
  // Picks the set of rivals on the map, which stays the same until a refresh. A paid one adds 1
  // through refreshTimes; a free one comes at least 1800 seconds after the last, so the quotient
  // also grows by at least 1.
  return voyage.refreshTimes + voyage.lastFreeRefresh / freeRefreshSeconds;
}

Value mapShips(Call& call, const Voyage& voyage) {
  Value ships = Value::list();
  for (const Rival* rival : mapSet(mapGeneration(voyage))) ships.push(shipOf(*rival));
  ships.push(ownShip(call, voyage));
  return ships;
}

// A rival's funds and goods, less what this player has robbed of them.
Purse purseOf(const Voyage& voyage, const Rival& rival) {
  // Uses find because the voyage is const, and a rival never robbed has no entry and counts as an
  // empty purse.
  const auto taken = voyage.taken.find(rival.userID);
  const Purse robbed = taken == voyage.taken.end() ? Purse{} : taken->second;
  return {std::max(rival.funds - robbed.funds, 0.0), std::max(rival.goodsValue - robbed.goodsValue, 0.0)};
}

double goodsPrice(int goodsID) { return configuration()["goods"][goodsID][2].number(); }

double allianceFunds(const Voyage& voyage) { return 2600000 + voyage.totalFunds(); }

Value awardStates(Call& call) {
  // Registered for a single type under "200500-419", so a request that names another type is
  // refused.
  if (call["rankType"].asInt() != activeType) refuse("活动不存在");
  return {{"info", Value::list({Value::list({voyageOf(call.account).isAllianceAwardClaimed ? 1 : 0}),
                                Value::list({voucherID})})}};
}

// Two rivals boarded the player's ship before the first visit, the newest first.
Value earlierRaids() {
  // Reads indexes 1 and 6, so the rival list must be long enough for both. In a loot list, 0
  // stands for funds and another number for a goods id, as rob writes them: the first raid took
  // 600 funds and two of goods 1.
  const Rival &won = rivals()[6], &lost = rivals()[1];
  return Value::list(
      {Value::list(
           {won.name, won.areaType, won.alliance, Value::fromJson("[[0, 600], [1, 2]]"), now() - 780}),
       Value::list({lost.name, lost.areaType, lost.alliance, Value::list(), now() - 2 * 3600})});
}

Value enter(Call& call) {
  Voyage& voyage = voyageOf(call.account);
  const bool isJoined = call["isPlayer"].asInt() == 1 && call.account.props[voucherID] > 0;
  // On the first visit the clock is set 600 seconds back, which leaves 20 minutes until the free
  // refresh. This has to come before mapShips, because the map set depends on lastFreeRefresh.
  if (voyage.lastFreeRefresh == 0) voyage.lastFreeRefresh = now() - freeRefreshSeconds / 3;
  if (voyage.defendLog.isAbsent()) voyage.defendLog = earlierRaids();
  Value notices = Value::fromJson(R"([
    ["陆青崖", 3, "听雨楼", "温子衿", [[0, 12800]]],
    ["萧承影", 7, "醉仙居", "顾长风", [[16, 6]]],
    ["柳如烟", 2, "天机府", "苏慕白", [[0, 9600], [12, 3]]]])");
  // The player's own robberies follow the three fixed notices, in the order rob added them.
  for (const Value& notice : voyage.notices) notices.push(notice);
  return {{"verNo", configuration()["verNo"]},
          {"info",
           Value::list({isJoined ? 1 : 0, voyage.funds, allianceFunds(voyage), voyage.storeRows(),
                        ownAlliancePlace, voyage.refreshTimes, voyage.lastFreeRefresh, voyage.totalFunds()})},
          {"players", mapShips(call, voyage)},
          {"allianceRank", allianceRows(allianceOf(call.account), ownAlliancePlace, allianceFunds(voyage))},
          {"notice", notices},
          {"grade", Value::listOf(voyage.grades)}};
}

Value mapNotice(Call& call) {
  Voyage& voyage = voyageOf(call.account);
  if (call["isGold"].asInt() == 1) {
    const Value info = configuration()["info"];
    // The price climbs by a fixed step up to a cap: with a step of 10 and a cap of 50, the third
    // refresh costs 30 and the sixth 50. The count is raised only after the payment, so a refused
    // one changes neither the map nor the next price.
    const int64_t price = std::min((voyage.refreshTimes + 1) * info[4].integer(), info[5].integer());
    call.account.pay(Award::gold(price));
    ++voyage.refreshTimes;
  } else if (now() - voyage.lastFreeRefresh >= freeRefreshSeconds) {
    voyage.lastFreeRefresh = now();
  }
  return {{"info", Value::list({voyage.lastFreeRefresh})}, {"mapPlayers", mapShips(call, voyage)}};
}

int personalPlace(const Voyage& voyage) {
  int place = 1;
  // One more than the number of rivals strictly ahead, so a tie goes to the player.
  for (const Rival& rival : rivals()) place += rival.funds + rival.goodsValue > voyage.totalFunds() ? 1 : 0;
  return place;
}

// The alliance's MVP is decided with the settlement: the stand-in makes it the player, whose row of the
// alliance award it pays, and names the player as the first to claim it once claimed.
Value details(Call& call) {
  const Voyage& voyage = voyageOf(call.account);
  const Times dates = times(calendar);
  const bool isDecided = now() >= dates.aEnd + dates.computeTime;
  const std::string& name = call.account.nickName;
  Value answer{
      {"myRank",
       Value::list({ownAlliancePlace, personalPlace(voyage), allianceFunds(voyage), voyage.totalFunds()})},
      {"canReceive", Value::list({isDecided ? 1 : 0})},
      {"firstMvp", voyage.isAllianceAwardClaimed ? Value::list({call.account.userID, call["areaType"], name})
                                                 : Value::list({0, 0, ""})}};
  // Sent only once the settlement time has passed, the moment at which canReceive turns to 1.
  if (isDecided) answer.set("myMVPName", Value::list({name}));
  return answer;
}

Value goCity(Call& call) {
  Voyage& voyage = voyageOf(call.account);
  const int dest = call["destCityID"].asInt();
  refuseOutsideHours();
  if (voyage.destCity != 0) refuse("船只航行中");
  if (dest < 1 || dest > 35 || dest == voyage.city) refuse("目标城市无效");
  // The ship leaves only after all checks have passed. The city stays the port of departure while
  // destCity names the goal, and upgrade uses departTime as the earliest arrival.
  voyage.destCity = dest;
  voyage.departTime = now();
  voyage.arriveTime = now() + sailSeconds(voyage.level);
  return {{"info", Value::list({voyage.arriveTime})}};
}

Value cityTrade(Call& call) {
  Voyage& voyage = voyageOf(call.account);
  const int city = call["cityID"].asInt();
  refuseOutsideHours();
  // Asking about a city where the ship is not moored is no error here: the goods list is empty and
  // info tells where the ship is. dealRow refuses in the same case.
  if (voyage.destCity != 0 || voyage.city != city) {
    return {{"goodsList", Value::list()},
            {"info", Value::list({voyage.arriveTime, voyage.city, voyage.destCity})}};
  }
  return {{"goodsList", marketOf(voyage, city)}, {"info", Value::list()}};
}

Value dealAnswer(const Voyage& voyage, int64_t dealt, int status) {
  return {{"info", Value::list({dealt})},
          {"myInfo", Value::list({voyage.funds, voyage.totalFunds(), voyage.storeRows()})},
          {"dealStatus", status}};
}

// The market's row for the deal, once the ship is there and the price still holds.
Value dealRow(Call& call, Voyage& voyage) {
  refuseOutsideHours();
  const int city = call["cityID"].asInt();
  if (voyage.destCity != 0 || voyage.city != city) refuse("大人船只未到达目标城市");
  const Value row = marketRow(voyage, city, call["goodsID"].asInt());
  // The price sent must match the current one exactly, so a deal based on a price from an earlier
  // refresh is turned down. An absent row passes through, and buy and sell each answer it with a
  // status of their own.
  if (row.isPresent() && row[4].number() != call["price"].number()) refuse("商品价格已变动，请重新查看", -7);
  return row;
}

Value buy(Call& call) {
  Voyage& voyage = voyageOf(call.account);
  const Value row = dealRow(call, voyage);
  const int id = call["goodsID"].asInt();
  // Status -3 means not sold here or out of stock, 0 that nothing could be dealt, and 1 a
  // completed deal.
  if (row.isAbsent() || row[2].integer() <= 0) return dealAnswer(voyage, 0, -3);
  const double price = row[4].number();
  const bool isProp = playPropType(id) != 0;
  const double money = isProp ? static_cast<double>(call.account.gold()) : voyage.funds;
  // The deal shrinks to what is possible instead of failing: 10 wanted, 6 in stock and funds of
  // 1000 at a price of 300 give 3. Props are paid in gold and goods from the voyage's funds, so
  // the limit uses the matching purse.
  const int64_t dealt =
      std::min({call["quantity"].integer(), row[2].integer(), static_cast<int64_t>(money / price)});
  // Also catches a quantity of zero or less, which would otherwise raise the stock and pay the
  // buyer.
  if (dealt <= 0) return dealAnswer(voyage, 0, 0);
  voyage.bought[call["cityID"].asInt()][id] += dealt;
  if (isProp) {
    call.account.pay(Award::gold(static_cast<int64_t>(price) * dealt));
    call.account.grant(Awards{Award::prop(id, dealt)});
  } else {
    voyage.funds -= price * static_cast<double>(dealt);
    Holding& held = voyage.store[id];
    held.count += dealt;
    // The total cost is kept and not the unit price, so goods bought at different prices average
    // out when sell divides by the count.
    held.totalCost += price * static_cast<double>(dealt);
  }
  return dealAnswer(voyage, dealt, 1);
}

Value sell(Call& call) {
  Voyage& voyage = voyageOf(call.account);
  const Value row = dealRow(call, voyage);
  // Goods never held get an entry with nothing in it, so dealt is at most 0 and sell returns
  // before it divides by the count.
  Holding& held = voyage.store[call["goodsID"].asInt()];
  const int64_t dealt = std::min(call["quantity"].integer(), held.count);
  if (row.isAbsent() || dealt <= 0) return dealAnswer(voyage, 0, 0);
  const double unitCost = held.totalCost / static_cast<double>(held.count);
  held.count -= dealt;
  // Selling removes cost at the average: of 10 held for 5000, selling 4 leaves 6 for 3000. An
  // emptied holding is set to exactly 0, so no rounding rest carries over to the next purchase.
  held.totalCost = held.count > 0 ? unitCost * static_cast<double>(held.count) : 0;
  voyage.funds += row[4].number() * static_cast<double>(dealt);
  return dealAnswer(voyage, dealt, 1);
}

Value upgrade(Call& call) {
  Voyage& voyage = voyageOf(call.account);
  const Value ships = configuration()["ship"];
  // Levels start at 0 and rows at 1, so level + 1 is the row of the present level, and it holds
  // the price of leaving it. With 5 rows, level 3 can still rise to 4, where the next request is
  // refused.
  if (voyage.level + 1 >= ships.size()) refuse("船只已达最高等级");
  call.account.pay(Award::gold(ships[voyage.level + 1][3].integer()));
  const int64_t saved = sailSeconds(voyage.level) - sailSeconds(voyage.level + 1);
  ++voyage.level;
  // A ship under way gains the whole difference between the two sailing times at once, but never
  // arrives before it left.
  if (voyage.destCity != 0) voyage.arriveTime = std::max(voyage.arriveTime - saved, voyage.departTime);
  return {{"info", Value::list({call.account.gold(), voyage.level, 100})}};
}

Value shipInfo(Call& call) {
  Voyage& voyage = voyageOf(call.account);
  const int64_t area = call["goalAreaType"].integer(), userID = call["goalUserID"].integer();
  // Only the id is compared, so the player's own ship is found whatever area the request names.
  if (userID == call.account.userID) {
    return {{"info", Value::list({call.account.nickName, allianceOf(call.account), voyage.level, 0})},
            {"myInfo", Value::list({voyage.funds, voyage.totalFunds(), voyage.storeRows()})},
            {"defendLog", voyage.defendLog.isPresent() ? voyage.defendLog : Value::list()}};
  }
  const Rival* rival = findRival(area, userID);
  if (!rival) refuse("该船只已离开海域");
  // Asks with contains first, because operator[] would store an empty log for each rival that is
  // merely looked at.
  const Value log = voyage.rivalLogs.contains(userID) ? voyage.rivalLogs[userID] : Value::list();
  const Purse purse = purseOf(voyage, *rival);
  return {{"info", Value::list({rival->name, rival->alliance, rival->level, 0})},
          {"myInfo", Value::list({purse.funds, purse.funds + purse.goodsValue,
                                  Value::fromJson("[[12, 4, 2720], [16, 2, 2400]]")})},
          {"defendLog", log}};
}

Value speedUp(Call& call) {
  Voyage& voyage = voyageOf(call.account);
  // A missing number counts as 1, and so does zero or less, which would otherwise push the arrival
  // back.
  const int64_t count = std::max<int64_t>(call["num"].integer(1), 1);
  if (voyage.destCity == 0) refuse("船只未在航行中");
  call.account.pay(Award::prop(speedUpProp, count));
  // Each prop saves 300 seconds, so three bring the arrival forward by 15 minutes. The result is
  // not held to the present and may lie in the past.
  voyage.arriveTime -= count * speedUpMinutes * 60;
  return {{"info", Value::list({voyage.arriveTime})}};
}

Value rob(Call& call) {
  Voyage& voyage = voyageOf(call.account);
  const Rival* rival = findRival(call["goalAreaType"].integer(), call["goalUserID"].integer());
  const int propID = call["propID"].asInt();
  if (!rival) refuse("该船只已离开海域", -7);
  if (rival->alliance == allianceOf(call.account)) refuse("不可抢夺本盟船只", -7);
  if (playPropType(propID) != 3 && playPropType(propID) != 4) refuse("道具无法用于抢夺");
  // The prop is spent before the outcome is known, so a failed raid costs it too.
  call.account.pay(Award::prop(propID));
  const int chance = configuration()["ship"][rival->level + 1][4].asInt();
  // Not random: the current minute and the rival's id give a number from 0 to 99. At a chance of
  // 30 the same rival is beaten for 30 minutes in a row and then holds out for 70, and repeated
  // tries within one minute end alike.
  const bool isWon = (now() / 60 + rival->userID) % 100 < chance;
  Value loot = Value::list();
  if (isWon) {
    const bool isFunds = playPropType(propID) == 3;
    // A tenth of what is left after earlier raids, so the loot shrinks: from 10000 the first raid
    // takes 1000 and the second 900.
    const double funds = std::round(purseOf(voyage, *rival).funds / 10);
    loot.push(isFunds ? Value::list({0, funds}) : Value::list({robbedGoods, 1}));
    Purse& taken = voyage.taken[rival->userID];
    if (isFunds) {
      voyage.funds += funds;
      taken.funds += funds;
    } else {
      // Robbed goods arrive without cost, which lowers the average in sell: one bought for 500 and
      // one robbed count as 250 each.
      voyage.store[robbedGoods].count += 1;
      // The record holds the list price of the goods, so the rival's goods value falls by that
      // much in purseOf.
      taken.goodsValue += goodsPrice(robbedGoods);
    }
    voyage.notices.push(
        Value::list({call.account.nickName, call["areaType"], allianceOf(call.account), rival->name, loot}));
  }
  // Newest first, as the ship panel lists them.
  Value& log = voyage.rivalLogs[rival->userID];
  Value newest = Value::list(
      {Value::list({call.account.nickName, call["areaType"], allianceOf(call.account), loot, now()})});
  // Lost raids are logged as well, with an empty loot list. The new list is built apart, since the
  // old rows are still being read from log.
  for (const Value& row : log) newest.push(row);
  log = newest;
  // Worked out again after the raid, so the answer already shows the purse without the loot.
  const Purse purse = purseOf(voyage, *rival);
  return {{"info", Value::list({purse.funds, purse.funds + purse.goodsValue, loot})}};
}

// In the rows of the vote panel: server, id, post, name, funds, since, figure, taken part.
Value candidates(Call& call) {
  const Voyage& voyage = voyageOf(call.account);
  const int64_t since = times(calendar).aStart;
  Value rows =
      Value::list({Value::list({call["areaType"], call.account.userID, 1, call.account.nickName,
                                voyage.totalFunds(), since, playerCard(call.account.userID)[13], 1})});
  for (const Rival& rival : rivals()) {
    // The fourth column tells the groups apart by post: 1 for the player, 2 for rivals of the same
    // alliance and 4 for the three generated members, who have no funds. vote accepts exactly the
    // ids listed here.
    if (rival.alliance != allianceOf(call.account)) continue;
    rows.push(Value::list({rival.areaType, rival.userID, 2, rival.name, rival.funds + rival.goodsValue, since,
                           playerCard(rival.userID)[13], 1}));
  }
  for (int64_t ally = 42001; ally <= 42003; ++ally) {
    rows.push(Value::list({call["areaType"], ally, 4, playerName(ally), 0, since, playerCard(ally)[13], 1}));
  }
  return rows;
}

Value voteAnswer(Call& call) {
  const Voyage& voyage = voyageOf(call.account);
  Value votes = Value::list(), notices = Value::list();
  // votedFor doubles as the flag: 0 means no vote yet, and all three lists stay empty. The
  // player's vote is the only one counted, hence the fixed 1.
  if (voyage.votedFor != 0) {
    votes.push(Value::list({voyage.votedFor, 1, voyage.votedAt}));
    notices.push(Value::list({call["areaType"], call.account.userID, call.account.nickName, voyage.votedFor,
                              playerName(voyage.votedFor), voyage.votedAt}));
  }
  const Value own = voyage.votedFor != 0 ? Value::list({voyage.votedFor}) : Value::list();
  return {{"groupInfo", candidates(call)}, {"voteInfo", Value::list({own, votes})}, {"notice", notices}};
}

Value vote(Call& call) {
  Voyage& voyage = voyageOf(call.account);
  // One vote per voyage, which cannot be changed later.
  if (voyage.votedFor != 0) refuse("投票次数不足");
  for (const Value& member : candidates(call)) {
    // Only a listed candidate sets votedFor, so a value still 0 after the loop means the id was
    // not found.
    if (member[2] == call["mvpUserID"]) voyage.votedFor = member[2].integer();
  }
  if (voyage.votedFor == 0) refuse("该玩家不在联盟中");
  voyage.votedAt = now();
  return voteAnswer(call);
}

const Registered<Handler> handlers[] = {
    {"200500-419", {awardStates}}, {"250000_GC", {enter}},   {"250001_GC", {mapNotice}},
    {"250002_GC", {details}},      {"250005_GC", {goCity}},  {"250006_GC", {cityTrade}},
    {"250007_GC", {buy}},          {"250008_GC", {sell}},    {"250009_GC", {upgrade}},
    {"250010_GC", {shipInfo}},     {"250011_GC", {speedUp}}, {"250012_GC", {rob}},
    {"250014_GC", {voteAnswer}},   {"250015_GC", {vote}}};
// The hours sent to the client come from the same openHour from which the market counts its
// refreshes.
const Registered<Activity> activity{calendar,
                                    {9, activeType, "大航海", {{"pStart", openHour}, {"pEnd", closeHour}}}};

}  // namespace
}  // namespace server::navigateTrade
