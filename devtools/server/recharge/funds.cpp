// The opening fund's claims, and the value fund.
#include "server/calendar.hpp"
#include "server/home/redFlags.hpp"
#include "server/player/role.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"

namespace server::recharge {
namespace {

// The missionType whose goals are compared with the player's officeLV.
constexpr int officeLine = 2;

// Kept per account. isSeen drives the red flag alone and has no bearing on purchases.
struct ValueFunds {
  std::set<int> bought;
  bool isSeen = false;
};

// Cell 2 + missionType of the fund holds the last position claimed on that line. If the
// configuration still has the next position, something is left: with 3 claimed, a position 4 makes
// this false.
bool isAllClaimed(const Value& fund) {
  for (const Value& line : table("fundConfig")) {
    if (line["missionConfig"].has(fund[2 + line["missionType"].asInt()].asInt() + 1)) return false;
  }
  return true;
}

// Power is worked out by the client alone, so only goals of office are checked.
Value claimMission(Call& call) {
  Value& role = roleOf(call.account).login.slot("role");
  Value& fund = role.slot("fundData");
  const int line = call["rewardType"].asInt(), position = call["rewardLevel"].asInt();
  const Value& mission = findRow("fundConfig", "missionType", line)["missionConfig"][position];
  if (fund[2] != 1) refuse("尚未购买开服基金");
  // Claims go strictly one by one. After position 3 only 4 passes, which also refuses a repeated
  // claim.
  if (mission.isAbsent() || position != fund[2 + line].asInt() + 1) refuse("请按顺序领取奖励");
  if (line == officeLine && role["officeLV"].integer() < mission["goal"].integer()) refuse("未达到领奖条件");
  fund.set(2 + line, position);
  // Checked after the new position is stored, so that the very last claim is the one that sets
  // cell 5.
  if (isAllClaimed(fund)) fund.set(5, timelib::get24Sec(now()));
  return {{"reward", call.account.grant(mission["rewardFormat"])}};
}

Value listBought(Call& call) {
  ValueFunds& funds = call.account.of<ValueFunds>();
  // Opening the list is what puts out the red flag, whether or not anything is bought.
  funds.isSeen = true;
  return {{"info", Value::listOf(funds.bought)}};
}

bool isUnseen(Account& account) { return !account.of<ValueFunds>().isSeen; }

Value buyValueFund(Call& call) {
  const int fundID = call["founID"].asInt();
  const Value& fund = findRow("specialFundsConfig", "founID", fundID);
  std::set<int>& bought = call.account.of<ValueFunds>().bought;
  // Each fund can be bought once per account.
  if (fund["isOpen"] != 1 || bought.contains(fundID)) refuse("该基金无法购买");
  if (call.account.vipLV < fund["VIPLimit"].integer()) refuse("VIP未达到购买要求");
  // Gold is taken before the fund is recorded, so an exception from the payment leaves it
  // unbought.
  call.account.pay(Award::gold(fund["nowValue"].integer()));
  bought.insert(fundID);
  return {{"info", call.account.gold()}};
}

const Registered<Handler> handlers[] = {
    {"092300", {claimMission}}, {"091500", {listBought}}, {"091501", {buyValueFund}}};
const Registered<RedFlag> flag{"specialFunds", {24, isUnseen}};
const Registered<Activity> activity{"specialFunds", {11, 1, "超值基金"}};

}  // namespace
}  // namespace server::recharge
