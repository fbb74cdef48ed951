/*
 * Answers the welfare page's requests: the summary, the daily sign-in, the first-charge reward,
 * the VIP level rewards and whether a month card can be bought. It also supplies the welfareConfig
 * table and serves the zip of images that the table points to. Sign-ins and purchases are kept as
 * records of the account, while claims of the charge and VIP rewards are written into the role's
 * login events. Claims are marked there before the awards are granted, and enter reads the same
 * marks back.
 */
#include "drive/checkout.hpp"
#include "pack/packer.hpp"
#include "server/calendar.hpp"
#include "server/payment/orders.hpp"
#include "server/player/role.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "tools/timelib.hpp"
#include "util/filelib.hpp"
#include "util/tablelib.hpp"
#include "util/text.hpp"

// The welfare hub: signing in, the first charge, the VIP levels and a servant welfare's image pack.
namespace server {
namespace {

constexpr int servantWelfareID = 1001;
// Used both for the address in the table and for the route, so the two cannot drift apart.
constexpr const char* welfarePackPath = "/packs/welfare1001.zip";

struct SignIns {
  // Counts sign-ins in total, not in a row: a missed day doesn't reset it. A lastTime of 0 leaves
  // today's sign-in open, also for an account that starts with 3 days.
  int64_t days = options().isNewPlayer ? 0 : 3, lastTime = 0;
  bool hasSignedToday() const { return timelib::checkNumIsToday(lastTime, now()); }
};

// Returns a reference into the role's login data, so what the claims set through it is kept there.
Value& eventsOf(Account& account) { return roleOf(account).login.slot("events"); }

Value enter(Call& call) {
  const SignIns& signs = call.account.of<SignIns>();
  const Purchases& purchases = call.account.of<Purchases>();
  // Value lists count from 1: claimFirstCharge stores {amount, 1}, so place 2 is the claimed mark.
  const Value isClaimed = eventsOf(call.account)["firstFlush"][2];
  Value reply = fixedAnswer("090000-hub");
  // Overwrites just the places that depend on the account; the rest of the fixed answer goes out
  // as it is.
  reply.slot("info")
      .set(1, Value::list({totalRecharged(call.account), isClaimed}))
      .set(2, Value::list({signs.days, signs.hasSignedToday() ? 1 : 0}))
      .set(3, purchases.monthOvertime)
      .set(8, purchases.yearOvertime);
  return reply;
}

Value signIn(Call& call) {
  SignIns& signs = call.account.of<SignIns>();
  if (signs.hasSignedToday()) refuse("今日已签到");
  signs.lastTime = now();
  const Value& rows = table("signReward");
  // Rows are taken in turn and start over after the last. With 3 days signed and 7 rows, this
  // grants row 4 and leaves days at 4; with 7 days signed it is row 1 again. The reply carries the
  // raised count.
  const Value awards = call.account.grant(rows[signs.days++ % rows.size() + 1]["rewardFormat"]);
  return {{"info", Value::list({signs.days, awards})}};
}

Value claimFirstCharge(Call& call) {
  const int64_t amount = totalRecharged(call.account);
  if (amount == 0) refuse("尚未充值");
  if (eventsOf(call.account)["firstFlush"][2] == 1) refuse("奖励已领取");
  // Stores the amount charged at the moment of the claim next to the mark that blocks a second
  // one.
  eventsOf(call.account).set("firstFlush", Value::list({amount, 1}));
  return {{"info", call.account.grant(table("rechargeReward")[1])}};
}

Value claimVipWelfare(Call& call) {
  const int64_t level = call["vipLV"].integer();
  // A list of the levels already claimed, held by reference so that the push below lands in the
  // role's events.
  Value& claimed = eventsOf(call.account).slot("vipWelfare");
  if (level > call.account.vipLV) refuse("VIP等级不足");
  if (tablelib::contains(claimed.integers(), level)) refuse("奖励已领取");
  claimed.push(level);
  // Row 3 holds pairs of a level and its award; the pair matching the requested level is granted.
  for (const Value& pair : table("rechargeReward")[3]) {
    if (pair[1] == level) call.account.grant(pair[2]);
  }
  return {};
}

Value canBuyMonthCard(Call& call) {
  // At the very second of expiry the card still counts as held, since the comparison is strict.
  return {{"isBuy", now() > call.account.of<Purchases>().monthOvertime ? 1 : 0}};
}

Value servantWelfares() {
  return Value::list({Value{{"welfareID", servantWelfareID},
                            {"welfareVer", 1},
                            {"welfareUrl", url(welfarePackPath)},
                            {"welfareNotes", "在设置中输入下方兑换码，即可招募名士唐寅"},
                            {"value", "MINGSHI888"},
                            {"isShowCopy", 1}}});
}

http::Response serveWelfarePack(const http::Request&) {
  const auto painted = [](const char* name) {
    // An image that cannot be read becomes an empty entry, so the pack keeps its three names and
    // the request still succeeds.
    return filelib::read(checkout::artPath(concat("assets/standIn/welfare/", name))).value_or("");
  };
  return {.status = 200,
          .body = packer::zip({{"title.png", painted("title.png")},
                               {"bg.png", painted("bg.png")},
                               {"tip.png", painted("tip.png")}})};
}

const Registered<Handler> handlers[] = {{"090000", {enter}},
                                        {"090201", {signIn}},
                                        {"090300", {claimFirstCharge}},
                                        {"091100", {claimVipWelfare}},
                                        {"990301", {canBuyMonthCard}}};
const Registered<TableMaker> maker{"welfareConfig", {servantWelfares}};
const Registered<Route> route{welfarePackPath, {serveWelfarePack}};

}  // namespace
}  // namespace server
