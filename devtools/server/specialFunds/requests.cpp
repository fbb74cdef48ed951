// The value fund.
#include "server/calendar.hpp"
#include "server/home/redFlags.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"

namespace server::specialFunds {
namespace {

// Kept per account. Nothing here takes a fund out of bought again, so a purchase counts once and
// for good.
struct ValueFunds {
  std::set<int> bought;
  bool isSeen = false;
};

Value listBought(Call& call) {
  ValueFunds& funds = call.account.of<ValueFunds>();
  // Asking for the list is what counts as seeing it, so isUnseen answers false from here on.
  funds.isSeen = true;
  return {{"info", Value::listOf(funds.bought)}};
}

bool isUnseen(Account& account) { return !account.of<ValueFunds>().isSeen; }

Value buyValueFund(Call& call) {
  const int fundID = call["founID"].asInt();
  const Value& fund = findRow("specialFundsConfig", "founID", fundID);
  std::set<int>& bought = call.account.of<ValueFunds>().bought;
  // These checks stand before pay because refuse leaves the function: a fund already bought, or
  // above the account's VIP level, costs nothing.
  if (fund["isOpen"] != 1 || bought.contains(fundID)) refuse("该基金无法购买");
  if (call.account.vipLV < fund["VIPLimit"].integer()) refuse("VIP未达到购买要求");
  call.account.pay(Award::gold(fund["nowValue"].integer()));
  bought.insert(fundID);
  return {{"info", call.account.gold()}};
}

const Registered<Handler> handlers[] = {{"091500", {listBought}}, {"091501", {buyValueFund}}};
const Registered<RedFlag> flag{"specialFunds", {24, isUnseen}};
const Registered<Activity> activity{"specialFunds", {11, 1, "超值基金"}};

}  // namespace
}  // namespace server::specialFunds
