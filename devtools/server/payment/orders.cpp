/*
 * Takes purchase orders through their life in the account's Purchases. An order is opened by
 * orderProduct under the client's id or by orderGift under an id made here, and leaves the open
 * orders when it is cancelled or verified. Verifying delivers the goods, extends cards, adds to
 * the recharge total and raises the vip level. A gift is counted as bought when its order opens,
 * so hasBought takes the orders still open off that count.
 */
#include "server/payment/orders.hpp"

#include "sdks/payment.hpp"
#include "server/calendar.hpp"
#include "server/player/role.hpp"
#include "server/regression/packs.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace server {
namespace {

// The id comes from the client; using the id of an open order again replaces that order.
Value orderProduct(Call& call) {
  call.account.of<Purchases>().open[call["orderID"].text()] = {.productIndex = call["index"].asInt()};
  return {};
}

Value orderGift(Call& call) {
  Purchases& purchases = call.account.of<Purchases>();
  // The running count keeps ids apart within an account: the third gift order of user 21001 is
  // 21001-3.
  const std::string orderID = concat(call.account.userID, "-", ++purchases.orderCount);
  const int giftID = call["giftID"].asInt(), giftType = call["giftType"].asInt();
  purchases.open[orderID] = {.giftID = giftID, .giftType = giftType};
  ++purchases.bought[{giftType, giftID}];
  return {{"orderID", orderID}};
}

Value cancelGift(Call& call) {
  Purchases& purchases = call.account.of<Purchases>();
  // Taking the order out means that a second cancel is refused and the count below goes down once.
  const auto order = purchases.open.extract(call["orderID"].text());
  if (!order) refuse("订单不存在");
  const auto [index, giftID, giftType] = order.mapped();
  return {{"GiftBuyTimes", Value::list({giftID, --purchases.bought[{giftType, giftID}]})}};
}

void activateFund(Account& account) {
  const int64_t validUntil = timelib::get24Sec(now() + 3 * 365 * timelib::day);
  account.of<Purchases>().fundOvertime = validUntil;
  // The 1 at position 2 marks the fund as bought, and the fund's claims are refused without it.
  roleOf(account).login.slot("role").slot("fundData").set(2, 1).set(8, validUntil);
}

void extendCard(Purchases& purchases, int productIndex) {
  constexpr int monthCard = 7, yearCard = 8, renewingCard = 12;
  constexpr int64_t day = 86400;
  // Counts from the later of expiry and now: a card with 10 days left gets 40 with a 30-day
  // purchase, while a lapsed one gets 30 from today.
  const auto extend = [](int64_t& expiry, int days) { expiry = std::max(expiry, now()) + days * day; };
  if (productIndex == monthCard || productIndex == renewingCard) extend(purchases.monthOvertime, 30);
  if (productIndex == yearCard) extend(purchases.yearOvertime, 365);
}

void deliver(Account& account, const Purchases::Order& order) {
  const Value gift = order.giftType == returnGiftType ? findReturnGift(order.giftID) : findGift(order.giftID);
  // A gift's own payID picks the product; without one, the order's product index does.
  const sdk::Product product = sdk::getProductList()[gift["payID"].asInt(order.productIndex)];
  if (order.giftID != 0) {
    account.grant(gift["giftFormat"]);
  } else if (order.productIndex == fundProduct) {
    activateFund(account);
  } else {
    account.grant(Awards{Award::gold(product.gold)});
  }
  extendCard(account.of<Purchases>(), order.productIndex);
  // Whole units only: a price of 1250 adds 12.
  account.of<Purchases>().RMB += floorToInteger(product.price / 100);
  // Read after the addition above, so that this order counts towards the vip level.
  const int64_t total = totalRecharged(account);
  // Takes the highest level reached whatever the order of the rows, and never lowers the present
  // one. A row without minRMB cannot be reached.
  for (const Value& level : table("vip")) {
    if (total >= level["minRMB"].integer(INT64_MAX))
      account.vipLV = std::max(account.vipLV, level["vipLV"].integer());
  }
}

Value verify(Call& call) {
  Purchases& purchases = call.account.of<Purchases>();
  // Kept so that the last cell of the answer can tell whether this request changed the fund's
  // expiry.
  const int64_t fundBefore = purchases.fundOvertime;
  for (const std::string& orderID : stringUtil::split(call["orderList"].text(), ",")) {
    // Unknown ids are passed over, and an id listed twice is delivered once, since the first pass
    // removes it.
    if (const auto order = purchases.open.extract(orderID)) deliver(call.account, order.mapped());
  }
  return {{"info",
           Value::list({call.account.gold(), call.account.vipLV, totalRecharged(call.account),
                        purchases.monthOvertime, purchases.yearOvertime, purchases.fundOvertime > 0 ? 1 : 0,
                        purchases.fundOvertime, 0, purchases.fundOvertime != fundBefore ? 1 : 0})}};
}

Value listUnverified(Call& call) {
  Value orders = Value::list();
  for (const auto& [orderID, order] : call.account.of<Purchases>().open) orders.push(orderID);
  return {{"unVerify", orders}};
}

const Registered<Handler> handlers[] = {{"000003_R", {orderProduct}}, {"000005_R", {orderProduct}},
                                        {"990201", {orderGift}},      {"990401", {orderGift}},
                                        {"990501", {orderGift}},      {"990202", {cancelGift}},
                                        {"990402", {cancelGift}},     {"990502", {cancelGift}},
                                        {"990100", {verify}},         {"000004_R", {listUnverified}}};

}  // namespace

// An order counts once it is verified.
bool hasBought(Account& account, int giftID) {
  Purchases& purchases = account.of<Purchases>();
  int count = purchases.bought[{0, giftID}];
  for (const auto& [orderID, order] : purchases.open) count -= order.giftID == giftID;
  return count > 0;
}

// Adds what was recharged here to the sum that the role's login data already holds.
int64_t totalRecharged(Account& account) {
  return roleOf(account).login["role"]["RMB"].integer() + account.of<Purchases>().RMB;
}

// Searches the packs for money before the welfare groups, so the former win where both hold an id;
// an unknown id gives an empty value.
Value findGift(int giftID) {
  for (const Value& group : table("rmbGift")) {
    for (const Value& kind : group["smallTypeDetail"]) {
      for (const Value& pack : kind["detail"]) {
        if (pack["giftID"] == giftID) return pack;
      }
    }
  }
  for (const Value& group : table("limitWelfareConfig")) {
    for (const Value& pack : group["detail"]) {
      if (pack["giftID"] == giftID) return pack;
    }
  }
  return {};
}

}  // namespace server
