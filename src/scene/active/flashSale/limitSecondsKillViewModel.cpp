/*
 * Fills the flash sale's model from the client's own table, not from an answer. Entering goes
 * through gNet with isSend off, and the acknowledgement runs mapEntered before it lets the screen
 * in. A purchase takes the same path and marks the pack in buyConfig_, which getIsBuy reads.
 */
#include "scene/active/flashSale/limitSecondsKillViewModel.hpp"

#include <algorithm>

#include "data/clientData.hpp"
#include "gamelib/navigation/activityTime.hpp"
#include "gamelib/net/gNet.hpp"
#include "tools/timelib.hpp"

namespace flashSale {

FlashPack FlashPack::from(const Value& row) {
  return {row[1].integer(), row[2].integer(), row[3].integer(),
          row[4].text(),    row[5].integer(), Award::listFrom(row[6])};
}

void LimitSecondsKillViewModel::reqEnter(const SceneParams&, Reply enter) {
  const auto entered = [this, enter](const Value& reply) {
    mapEntered(reply);
    enter();
  };
  gNet::call({.cmd = "130102", .ackFunc = keepingAlive(entered), .isSend = false});
}

void LimitSecondsKillViewModel::mapEntered(const Value&) {
  const Value& sale = clientData::table("flashSale");
  firstDay_ = sale["activityConfig"][2].integer();
  lastDay_ = sale["activityConfig"][3].integer();
  giftBagConfig = sale["giftBagConfig"].rows<FlashPack>();
  buyConfig_ = sale["buyConfig"];
}

bool LimitSecondsKillViewModel::checkLimitSecondsKillRebateOpen() const {
  return std::ranges::any_of(ActivityTime::all(3), [](const ActivityTime& time) {
    return time.phase(ActivityTime::playWithinEnds) == ActivityTime::Phase::running;
  });
}

std::string LimitSecondsKillViewModel::getDateStr() const {
  return concat(timelib::formatMonthDay(firstDay_), "-", timelib::formatMonthDay(lastDay_));
}

// The index counts from 1, as in getIsBuy. The mark is set before changed() so that a redraw
// already finds the pack bought, and done runs last.
void LimitSecondsKillViewModel::reqBuyAward(int index, Callback done) {
  const auto markBought = [this, index, done](const Value&) {
    buyConfig_.set(index, 1);
    changed();
    done();
  };
  gNet::call({.cmd = "130100", .ackFunc = keepingAlive(markBought), .isSend = false});
}

}  // namespace flashSale
