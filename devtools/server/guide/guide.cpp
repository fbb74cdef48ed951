/*
 * Writes small pieces of progress straight into the saved role: the guide step, scene hints,
 * triggered gifts and shares.
 */
#include "server/calendar.hpp"
#include "server/payment/orders.hpp"
#include "server/player/role.hpp"
#include "server/server.hpp"

namespace server {
namespace {

struct Offers {
  std::map<int, int> timesTriggered;
};

Value& savedRole(Call& call) { return roleOf(call.account).login.slot("role"); }

Value saveStep(Call& call) {
  savedRole(call).set("guideID", call["guideID"]);
  return {};
}

Value saveHint(Call& call) {
  savedRole(call).slot("tLockScene").push(call["sceneID"]);
  return {};
}

Value triggerGift(Call& call) {
  if (findGift(call["giftID"].asInt()).isAbsent()) refuse("礼包不存在");
  // The counts live in Offers and the role gets a full copy of them as rows, so both change
  // together; a second trigger of a gift raises its row from 1 to 2 instead of adding another.
  auto& times = call.account.of<Offers>().timesTriggered;
  ++times[call["giftID"].asInt()];
  Value rows = Value::list();
  for (const auto& [giftID, count] : times) rows.push(Value::list({giftID, count}));
  savedRole(call).set("triggerGiftTriNum", rows);
  savedRole(call).slot("triggerGiftStamp").push(Value::list({call["giftID"], now()}));
  return {{"triggerGift", rows}};
}

Value countShare(Call& call) {
  Value& times = roleOf(call.account).login.slot("events").slot("shareTimes");
  // Only the second entry of shareTimes is counted and sent back.
  times.set(2, times[2].integer() + 1);
  return {{"giftTimes", times[2]}};
}

const Registered<Handler> handlers[] = {
    {"010103", {saveStep}}, {"010105", {saveHint}}, {"990203", {triggerGift}}, {"260101", {countShare}}};

}  // namespace
}  // namespace server
