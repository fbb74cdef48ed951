/*
 * Runs a lottery of five daily rounds, in which buying a round's pack is the ticket. The
 * configuration and the entry answer derive every round's times, pack and state from its number
 * and the calendar. A prize can be claimed once the round is drawn and its pack bought, and the
 * claimed rounds are kept in the account.
 */
#include "server/calendar.hpp"
#include "server/payment/orders.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"

namespace server {
namespace {

// The packs run from 1111 for round 1 to 1115 for round 5.
constexpr int firstLuckyPack = 1111, roundCount = 5;
constexpr const char* calendar = "luckyBuy";

struct Claims {
  std::vector<int64_t> rounds;
};

// A round a day, drawn at midnight. Whoever takes part wins.
int64_t startOf(int round) { return times(calendar).aStart + (round - 1) * timelib::day; }
// A round is drawn when the next one would start, so round 5 is drawn five days after aStart
// although there is no round 6.
bool isDrawn(int round) { return now() >= startOf(round + 1); }
int packOf(int round) { return firstLuckyPack + round - 1; }
const Value& prizeOf(int round) { return table("luckyPrizes")[round]; }

Value luckyConfig() {
  Value rounds = Value::list();
  for (int round = 1; round <= roundCount; ++round) {
    // A round's stated end lies computeTime before its draw.
    rounds.push(Value::list({round, startOf(round), startOf(round + 1) - times(calendar).computeTime,
                             prizeOf(round), packOf(round), 1, 100, 50, 2}));
  }
  return {{"verNo", times(calendar).aStart}, {"round", rounds}};
}

Value roundRecord(Account& account, int round) {
  const int bought = hasBought(account, packOf(round));
  Value winners = Value::list();
  if (isDrawn(round)) {
    winners = Value::fromJson(R"([["顾长风", 3], ["苏慕白", 7], ["柳如烟", 12]])");
    if (bought) winners.push(Value::list({account.nickName, 1}));
  }
  // 0 before the draw, 1 drawn without a ticket, 2 won and waiting to be claimed, 3 claimed.
  const int state = !isDrawn(round)                                          ? 0
                    : !bought                                                ? 1
                    : tablelib::contains(account.of<Claims>().rounds, round) ? 3
                                                                             : 2;
  // The number of participants is made up: 150 once the round has started, plus the player's own
  // purchase.
  return Value::list({round, (now() > startOf(round) ? 150 : 0) + bought, bought, state, winners});
}

Value enterLuckyBuy(Call& call) {
  Value rounds = Value::list();
  for (int round = 1; round <= roundCount; ++round) rounds.push(roundRecord(call.account, round));
  return {{"verNo", times(calendar).aStart},
          {"info", rounds},
          {"notice", Value::fromJson(R"([["陆青崖", 2], ["温子衿", 9], ["萧承影", 5]])")}};
}

Value claimPrize(Call& call) {
  const int round = call["roundID"].asInt();
  // The range test comes first, so the pack and the prize are looked up for real rounds only.
  if (round < 1 || round > roundCount || !isDrawn(round) || !hasBought(call.account, packOf(round)))
    refuse("大人未中奖");
  std::vector<int64_t>& claimed = call.account.of<Claims>().rounds;
  if (tablelib::contains(claimed, round)) refuse("奖励已领取");
  claimed.push_back(round);
  return {{"info", call.account.grant(prizeOf(round))}};
}

const Registered<Handler> handlers[] = {{"230000_GC", {enterLuckyBuy}}, {"230001_GC", {claimPrize}}};
const Registered<Activity> activity{"luckyBuy", {9, 418, "幸运锦鲤"}};
const Registered<TableMaker> configuration{"000001_GC-418-1", {luckyConfig}};

}  // namespace
}  // namespace server
