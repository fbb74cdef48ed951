#include "gamelib/player/poll.hpp"

#include "data/runtimeData.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/net/gNet.hpp"
#include "gamelib/purchase/orderRecovery.hpp"
#include "model/pollTimer.hpp"
#include "model/userModel.hpp"
#include "tools/timelib.hpp"
#include "util/tablelib.hpp"

namespace userModel {
namespace {

constexpr int64_t longestAbsence = 600;
constexpr int64_t pollSeconds = 30;
constexpr int unverifiedOrdersPop = 3;
constexpr int verifiedByPoll = 4;

void takePops(const Value& reply) {
  for (const Value& pop : reply["pops"]) {
    if (pop[1] != unverifiedOrdersPop) continue;
    std::vector<std::string> orders = pop[2].texts();
    std::erase_if(orders,
                  [](const std::string& order) { return tablelib::contains(data().orderList, order); });
    gReq::recoverOrders(orders, verifiedByPoll);
  }
}

void pollIfDue(const std::string& guid) {
  if (timelib::getCurTime() - pollSeconds < data().loopTime) return;
  data().loopTime = timelib::getCurTime();
  // Without an error handler the dialog's OK would send it again; the next turn is soon enough.
  gNet::call(
      {.cmd = "010106", .data = {{"guid", guid}}, .ackFunc = takePops, .errFunc = [](const Value&) {}});
}

// A repeating timer would follow a late turn with a short one, which `pollIfDue` would skip.
void awaitTurn(const std::string& guid) {
  pollTimer() = stage().after(std::chrono::seconds(pollSeconds), [guid] {
    awaitTurn(guid);
    pollIfDue(guid);
  });
}

}  // namespace

void initServerTime() {
  if (!runtimeData::data().isInGame) return;
  gNet::call("010104", Value::record(), [](const Value& reply) {
    const int64_t before = timelib::getCurTime();
    const int64_t now = reply["dt"].integer(before);
    timelib::setCurTime(now);
    if (now >= before + longestAbsence) gFunc::gotoScene(sceneName::login);
  });
}

void req30Second() {
  data().loopTime = timelib::getCurTime();
  pollTimer().cancel();
  awaitTurn(data().guid);
}

}  // namespace userModel
