/*
 * Builds an account's role on first use and answers the login requests from it. The start is laid
 * together from fixed answers, then dated relative to now, and its counted values and props are
 * added to the account. From then on the account holds the current numbers, so the login and home
 * answers write them over those of the stored role.
 */
#include "server/player/role.hpp"

#include "model/switches.hpp"
#include "server/calendar.hpp"
#include "server/server.hpp"
#include "server/tables.hpp"
#include "util/text.hpp"

namespace server {
namespace {

constexpr int64_t day = 86400;

struct Counted {
  int id;
  const char* name;
};
// Used in both directions: `fillAccount` reads these fields into the account, `roleLogin` writes
// them back out.
constexpr Counted ownValues[] = {{playerValue::soldier, "soldier"},
                                 {playerValue::money, "money"},
                                 {playerValue::food, "food"},
                                 {playerValue::gold, "gold"},
                                 {playerValue::exp, "exp"}};
// Kept apart from the role's own values because they lie in the `alliance` record, where `exp`
// means another value than in the role.
constexpr Counted allianceValues[] = {{playerValue::contribution, "contribution"},
                                      {playerValue::allianceExp, "exp"},
                                      {playerValue::allianceWealth, "wealth"}};

// Every feature is on, unless the file says otherwise.
Value switchesWith(const Value& exceptions) {
  Value switches = Value::record();
  for (const Switches::Named& each : Switches::all()) switches.set(each.name, 1);
  return switches.merge(exceptions);
}

// Sets the dates back from now, so that the role looks `daysPlayed` days old whenever it is built.
void setDates(Value& login, int64_t daysPlayed) {
  const int64_t created = now() - daysPlayed * day;
  login.slot("role").set("roleCreateTime", created);
  login.slot("role").set("fundData",
                         Value::list({created + 7 * day, 0, 0, 0, 0, 7 * 24, fundProduct, 0, 36}));
  Value& events = login.slot("events");
  // The first entry is a span in milliseconds, the second a moment in seconds: 3 days played give
  // 259200000 and the creation time plus 691200.
  events.set("sevenDayTime", Value::list({daysPlayed * day * 1000, created + 8 * day}));
  // Days count from 1 here, so a role created today is on day 1.
  events.slot("sevenDayData").set(1, daysPlayed + 1);
  if (!options().isNewPlayer)
    events.set("backReward", Value::list({1, times().iEnd, Value::list({1, now() - day, 30})}));
}

// Adds the counts instead of setting them, so what the account received before its role was built
// is kept. It must run only once for each role, or the start would be paid again.
void fillAccount(Account& account, const Role& role) {
  const Value& fields = role.login["role"];
  account.nickName = fields["nickName"].text();
  account.vipLV = fields["vipLV"].integer();
  account.allianceID = fields["alliance"]["allianceID"].integer();
  for (const auto& [id, name] : ownValues) account.values[id] += fields[name].integer();
  for (const auto& [id, name] : allianceValues) account.values[id] += fields["alliance"][name].integer();
  for (const auto& [id, held] : role.home["props"].fields())
    account.props[id.asInt()] += held["number"].integer();
}

Value roleLogin(Call& call) {
  Account& account = call.account;
  // Refused before `roleOf`, so an account without a guid gets no role.
  if (account.guid.empty()) refuse("账号无效，请重新登录");
  Value answer = roleOf(account).login;
  Value& fields = answer.slot("role");
  fields.merge({{"userID", account.userID},
                {"nickName", account.nickName},
                {"vipLV", account.vipLV},
                {"areaType", call["areaType"]}});
  for (const auto& [id, name] : ownValues) fields.set(name, account.values[id]);
  Value& alliance = fields.slot("alliance").set("allianceID", account.allianceID);
  for (const auto& [id, name] : allianceValues) alliance.set(name, account.values[id]);
  return answer.merge(
      {{"dt", now()}, {"ver_a", configVersion()}, {"session", concat("session-", account.userID)}});
}

Value homeData(Call& call) {
  Value answer = roleOf(call.account).home;
  Value props = Value::record();
  for (const auto& [id, number] : call.account.props) {
    // Props that are used up, or that the `props` table does not know, are left out of the answer
    // but stay in the account.
    if (number != 0 && findRow("props", "propID", id).isPresent())
      props.set(id, {{"number", number}, {"getTime", now()}});
  }
  return answer.set("props", props);
}

Value children(Call& call) {
  const Role& role = roleOf(call.account);
  return {{"info", Value::list({role.login["role"]["childSeat"]})},
          {"child", role.home["childs"]},
          {"notice", role.home["childNotice"]}};
}

const Registered<Handler> handlers[] = {
    {"010100", {roleLogin}},
    {"010101", {homeData}},
    {"010104", {[](Call&) -> Value { return {{"dt", now()}}; }}},
    {"010106", {[](Call&) -> Value { return {{"pops", Value::list()}}; }}},
    {"150100", {children}},
};

}  // namespace

Role& roleOf(Account& account) {
  Role& role = account.of<Role>();
  // A present login marks the role as built; later calls return the same object with the changes
  // made to it.
  if (role.login.isPresent()) return role;
  const Value start = fixedAnswer(options().isNewPlayer ? "newRole" : "midGameRole");
  role = {fixedAnswer("everyRole"), start["home"]};
  for (const auto& [group, fields] : start["login"].fields()) {
    // Groups found in both answers are merged, with the start's fields laid over the common ones;
    // a group known only to the start is taken whole.
    role.login.set(group, role.login.has(group) ? Value(role.login[group]).merge(fields) : fields);
  }
  // Done after the merge, so that exceptions from both answers count.
  role.login.set("switches", switchesWith(role.login["switches"]));
  // Cross-area activities are all served here.
  for (const auto& [name, activity] : Registered<Activity>::all()) {
    for (const int type : {activity.bigType, activity.smallType}) {
      role.login.slot("role").slot("crossUrl").set(type, url(gamePath));
    }
  }
  setDates(role.login, start["daysPlayed"].integer());
  // Last, because it reads the merged login and home.
  fillAccount(account, role);
  return role;
}

}  // namespace server
