/*
 * Reports the player's progress and behaviour to the server. Progress points pass isDue, which
 * reads the record kept per player and area in buryPoint; the acknowledgement adds the point to
 * that record and stores it. Behaviour points keep no record and go out only for ids in
 * behavioData. The share report brings back a gift count, and the age tip is a plain HTTP request
 * to the address in its query.
 */
#include "gamelib/requests/reports.hpp"

#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "model/queries.hpp"
#include "model/userModel.hpp"
#include "platform/net/http.hpp"
#include "sdks/sdk.hpp"
#include "util/tablelib.hpp"

namespace gReq {
namespace {

constexpr int firstPoint = 1, lastRecordedPoint = 33;

// Returned by reference, so that a push reaches buryPoint itself, which is what gets stored.
Value& recordedPoints() {
  auto& player = userModel::data();
  return player.buryPoint.slot(player.guid).slot(runtimeData::data().areaType);
}

// Points 26 and 34 to 37 may repeat. The others go once, and only after point 1: with nothing
// recorded 6 is refused, with 1 and 5 recorded 6 is due and 5 is not.
bool isDue(int pointID) {
  if (pointID == 26 || (pointID >= 34 && pointID <= 37)) return true;
  const Value& recorded = recordedPoints();
  if (recorded.empty()) return pointID == firstPoint;
  return tablelib::contains(recorded, Value(firstPoint)) && !tablelib::contains(recorded, Value(pointID));
}

Value appIdentity() {
  return {{"gameID", sdk::getGameID()}, {"subAppID", sdk::getSubAppID()}, {"channelID", sdk::getChannel()}};
}

Value pointFields(int pointID) {
  const auto& player = userModel::data();
  const auto& runtime = runtimeData::data();
  return appIdentity().merge({{"pointID", pointID},
                              {"uID", sdk::getUID()},
                              {"userID", player.userID},
                              {"officeLv", player.officeLV},
                              {"influence", userModel::getInfluence()},
                              {"deviceID", runtime.deviceID},
                              {"deviceOS", runtime.deviceOS},
                              {"deviceType", runtime.deviceType},
                              {"deviceVer", runtime.deviceVer},
                              {"IDFA", runtime.idfa},
                              {"clientVer", runtime.ver}});
}

}  // namespace

void reqSubmitPoint(int pointID, bool isSend, Callback done) {
  const bool isWanted = isSend && isDue(pointID);
  const bool goesOut = isWanted && !userModel::data().isOpenBuryPoint.isOff();
  // Points 1 to 33 are recorded even while sending is switched off; otherwise point 1 could stay
  // missing and hold back the later ones.
  const bool isRecorded = goesOut || (isWanted && pointID >= firstPoint && pointID <= lastRecordedPoint);
  const auto record = [=] {
    if (isRecorded) {
      recordedPoints().push(pointID);
      storageData::savePoint(userModel::data().buryPoint);
    }
    done();
  };
  // The call is made also when nothing goes out, since `done` is reached only through `record`.
  gNet::call(
      {.cmd = "020201", .data = pointFields(pointID), .ackFunc = record, .isSend = goesOut, .isAsyn = true});
}

void reqClientPoint(int behaviorID, const std::vector<std::string>& attach) {
  // An id missing from behavioData is dropped without a request.
  if (!userModel::data().behavioData.has(behaviorID)) return;
  const std::string channel = sdk::getChannel();
  const Value fields{{"behaviorID", behaviorID},
                     {"cVer", runtimeData::data().sVersion},
                     {"channelID", channel.empty() ? Value(0) : Value(channel)},
                     {"userID", userModel::data().userID},
                     {"attach", Value::listOf(attach).toJson()}};
  gNet::call({.cmd = "02301", .data = fields, .isAsyn = true});
}

// At VIP level 5 this gives 1:5.
std::string vipAttachment() { return concat("1:", userModel::data().vipLV); }

void reqSubmitShare(Callback done) {
  gNet::call("260101", {}, [done](const Value& reply) {
    userModel::data().shareTimes.set(2, reply["giftTimes"]);
    done();
  });
}

void reqAgeTip(const AgeTipQuery& query, gNet::Handler onAnswer) {
  const Value fields = appIdentity().merge({{"cmd", "10003"},
                                            {"ver", query.locVer},
                                            {"uid", sdk::getUID()},
                                            {"areaType", query.areaType},
                                            {"whereUpdate", query.whereUpdate}});
  http::request({.url = query.reqUrl, .method = "POST", .body = "light=" + fields.toJson()},
                [onAnswer](const http::Response& response) {
                  const Value answer = Value::fromJson(response.body);
                  // After a failed or refused request the caller hears nothing.
                  if (!response.isError && answer["stat"] == gNet::status::ok) onAnswer(answer);
                });
}

}  // namespace gReq
