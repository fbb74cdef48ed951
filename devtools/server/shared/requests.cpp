/*
 * Answers requests that belong to no single feature: using props, freeing a servant, reading an
 * activity's configuration and calls shared by several events. Where a feature has its own rule,
 * these handlers look it up in a registry under a name built from the request and pass the call
 * on. Otherwise they fall back on a general answer or refuse.
 */
#include "server/server.hpp"
#include "server/shared/propUses.hpp"
#include "server/tables.hpp"
#include "util/text.hpp"

namespace server {
namespace {

// The empty value becomes a bare `stat` 1 in `answer`.
Value acknowledge(Call&) { return {}; }

// A prop that no feature claims turns into silver.
Value useProp(Call& call) {
  const int propID = call["propID"].asInt(), count = call["num"].asInt(1);
  // The price is taken before the lookup, so a registered `PropUse` must not charge for the prop
  // again.
  call.account.pay(Award::prop(propID, count));
  if (const PropUse* own = Registered<PropUse>::find(std::to_string(propID))) {
    own->use(call, count);
    return {{"info", Value::list({call.account.props[propID], Value::list()})}};
  }
  // Three props give 30000. The product is computed in 64 bits because a plain int would overflow
  // from 214749 props on.
  const Value awards = call.account.grant(Awards{Award::player(playerValue::money, int64_t{10000} * count)});
  return {{"info", Value::list({call.account.props[propID], awards})}};
}

// An activity that keeps its own servant days frees the servant there too, as "100000-ATTACKTYPE".
Value restoreServant(Call& call) {
  // The activity's handler returns before the payment below, so it has to take the prop itself.
  if (const Handler* own = Registered<Handler>::find(concat(call.code, "-", call["attackType"])))
    return own->answer(call);
  call.account.pay(Award::prop(call["propID"].asInt()));
  return {};
}

// An activity's configuration is the file answers/CODE-BIGTYPE-SMALLTYPE.json.
Value configuration(const std::string& code, const Value& bigType, const Value& smallType) {
  // Code 300000 with big type 5 and no small type reads "300000-5-1".
  const std::string name = concat(code, "-", bigType, "-", smallType.integer(1));
  const Value answer = table(name).isPresent() ? table(name) : fixedAnswer(name);
  if (answer.isAbsent()) refuse("活动配置不存在");
  return answer;
}

// The two kinds of request name their types differently: here `activityType` and `rankType` are
// the big and the small type, while the cross-server request sends them as `rankType` and
// `smallType`.
Value localConfiguration(Call& call) {
  return configuration(call.code, call["activityType"], call["rankType"]);
}
Value crossConfiguration(Call& call) { return configuration(call.code, call["rankType"], call["smallType"]); }

// The cross-server award states, rank claims and point shops, answered by the event of `rankType` as
// "CODE-TYPE".
Value byRankType(Call& call) {
  // Code 200500 with `rankType` 415 goes to the handler registered as "200500-415".
  if (const Handler* handler = Registered<Handler>::find(concat(call.code, "-", call["rankType"])))
    return handler->answer(call);
  refuse("活动不存在");
}

const Registered<Handler> handlers[] = {{"020201", {acknowledge}},
                                        {"200500", {byRankType}},
                                        {"200502", {byRankType}},
                                        {"201701", {byRankType}},
                                        {"201702", {byRankType}},
                                        {"02301", {acknowledge}},
                                        {"050100", {useProp}},
                                        {"050104", {useProp}},
                                        {"050105", {useProp}},
                                        {"100000", {restoreServant}},
                                        {"020102", {localConfiguration}},
                                        {"300000", {localConfiguration}},
                                        {"000001_GC", {crossConfiguration}}};

}  // namespace
}  // namespace server
