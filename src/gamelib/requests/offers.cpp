/*
 * Sends the requests for a day's reward and for a triggered gift, and books the answers in
 * userModel before passing control on.
 */
#include "gamelib/requests/offers.hpp"

#include "gamelib/config/products.hpp"
#include "gamelib/requests/reports.hpp"
#include "model/userModel.hpp"
#include "sdks/sdk.hpp"
#include "tools/timelib.hpp"

namespace gReq {

void reqSevenday(int days, Callback done) {
  constexpr int firstDayEvent = 56, pointBeforeFirstDay = 26;
  const auto& player = userModel::data();
  gNet::call("092200", {{"userID", player.userID}, {"officeLv", player.officeLV}, {"days", days}},
             [=](const Value& reply) {
               userModel::award(Award::listFrom(reply["reward"]));
               done();
               if (days == 1) sdk::submitExtraData(firstDayEvent);
               // Day 1 reports point 27 and day 7 point 33.
               reqSubmitPoint(pointBeforeFirstDay + days);
             });
}

void reqTriggerGift(int giftID, Callback done) {
  gNet::call("990203", {{"giftID", giftID}}, [=](const Value& reply) {
    auto& player = userModel::data();
    // The answer's rows replace all the counts, so a gift missing from them loses its count.
    player.triggerGiftTriNum.clear();
    for (const Value& row : reply["triggerGift"]) player.triggerGiftTriNum[row[1].asInt()] = row[2].asInt();
    player.triggerGiftStamp[giftID] = timelib::getCurTime();
    // `done` is handed on here instead of being called directly.
    runtimeData::setProductList(done);
  });
}

}  // namespace gReq
