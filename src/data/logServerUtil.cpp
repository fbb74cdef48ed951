/*
 * Turns one event into one POST. doLog first decides whether to send at all, postOf then picks the
 * path and an ordered list of cells, and doLog numbers the cells and sends them as a JSON object.
 * The cells grow in layers: commonCells, then roleCells, then playerCells, each adding to the end
 * of the one before. A value is known on the wire by its number alone, so inserting or dropping a
 * cell in an inner layer renumbers what follows.
 */
#include "data/logServerUtil.hpp"

#include "data/currentPlayer.hpp"
#include "data/runtimeData.hpp"
#include "platform/net/http.hpp"
#include "platform/system/settings.hpp"
#include "sdks/nativeBridge.hpp"
#include "sdks/sdk.hpp"
#include "tools/timelib.hpp"
#include "util/logging.hpp"
#include "util/tablelib.hpp"

namespace logServerUtil {
namespace {

// The values of a record in the order of their keys, "0" first.
struct Post {
  // Has no leading slash and is appended to the base address as it stands.
  const char* path;
  Value cells;
};

const Value& deviceSetting(const char* name) { return settings::all()["device"][name]; }
std::string gameID() { return nativeBridge::getGameID().value_or(""); }
std::string channelID() { return nativeBridge::getChannelID().value_or(""); }
std::string now() { return timelib::formatStamp(timelib::deviceTime()); }

Value followedBy(const Value& cells, std::initializer_list<Value> more) {
  return tablelib::combineArray({cells, Value::list(more)});
}

// Thirteen cells, keys "0" to "12". The device id fills both 2 and 3, and the empty text holds
// place 5; neither may be dropped, or the later cells shift.
Value commonCells() {
  const auto& run = runtimeData::data();
  return Value::list({gameID(), channelID(), run.deviceID, run.deviceID, now(), "",
                      deviceSetting("name").text(run.deviceType), run.deviceType, run.deviceOS, run.deviceVer,
                      run.ver, deviceSetting("androidVersionCode").text(),
                      deviceSetting("androidPackage").text()});
}

// Adds keys "13" to "19". The id and name are parameters because the role register and login
// events carry their own, while gold and office level still come from the current player.
Value roleCells(int64_t userID, const std::string& nickName) {
  const auto& run = runtimeData::data();
  const auto player = currentPlayer::summary();
  return followedBy(commonCells(), {sdk::getUID(), run.areaType, run.areaName, userID, nickName, player.gold,
                                    player.officeLV});
}

// The event's own cells start at key "20": a scene's name is "20", and propSpent's five cells run
// to "24".
Value playerCells(std::initializer_list<Value> more) {
  const auto player = currentPlayer::summary();
  return followedBy(roleCells(player.userID, player.nickName), more);
}

// The two oldest kinds of record begin with the device instead.
Value deviceCells(std::initializer_list<Value> more) {
  // Seven cells, with empty texts holding places 4 and 5, so the caller's cells start at key "7".
  const auto& run = runtimeData::data();
  return followedBy(Value::list({run.deviceType, run.deviceOS, gameID(), run.deviceID, "", "", channelID()}),
                    more);
}

// The order inside each braced list is the order on the wire, so new cells belong at the end.
Post postOf(const Event& e) {
  const auto& run = runtimeData::data();
  switch (e.logType) {
    case LogType::deviceActivate: return {"client/device_activate", commonCells()};
    case LogType::deviceStart: return {"client/device_start", commonCells()};
    case LogType::deviceSuspend: return {"client/device_suspend", commonCells()};
    case LogType::deviceResume: return {"client/device_resume", commonCells()};
    case LogType::accountLogin: return {"client/account_login", followedBy(commonCells(), {sdk::getUID()})};
    case LogType::accountRegister:
      return {"client/account_register", followedBy(commonCells(), {sdk::getUID()})};
    case LogType::roleRegister: return {"client/role_register", roleCells(e.userIDNew, e.userNameNew)};
    case LogType::roleLogin: return {"client/role_login", roleCells(e.userIDNew, e.userNameNew)};
    case LogType::scene: return {"client/scene_event", playerCells({e.sceneName})};
    case LogType::mainMission:
      return {"client/story_line_task", playerCells({e.mainMissionID, e.mainMissionName})};
    case LogType::promotion: return {"client/promotion_event", playerCells({})};
    case LogType::servantUpgrade: return {"client/follower_upgrade", playerCells({e.servantID, e.servantLV})};
    case LogType::recharge:
      return {"client/recharge_event", playerCells({e.payID, e.payName, e.payNum, e.payState})};
    case LogType::goldSpent: return {"client/gold_ingot_consume", playerCells({e.useGold})};
    case LogType::propSpent:
      return {"client/item_consume",
              playerCells({e.propID, e.propName, e.propCurNum, e.propCostNum, e.propCostWay})};
    case LogType::allianceJoined:
      return {"client/enter_alliance", playerCells({e.allianceID, e.allianceName})};
    // Among the added cells, the UID is key "7" and the length of play, end less start, is key
    // "12".
    case LogType::session:
      return {"login", deviceCells({sdk::getUID(), e.userIDNew, run.areaType, e.loginType, now(),
                                    run.endGameTime - run.startGameTime, currentPlayer::summary().officeLV})};
    case LogType::activate:
      return {"activate", deviceCells({deviceSetting("androidPackage").text("desktop"), run.ver, now()})};
  }
  // Reached when logType matches no case. A default Event has logType 0 while the enum starts at
  // 1, so it would go to the bare base address with the common cells.
  return {"", commonCells()};
}

}  // namespace

void doLog(const Event& event) {
  const auto& run = runtimeData::data();
  const std::string base = settings::all()["logUrl"][run.testNet ? "test" : "live"].text();
  // Without a base address there is nowhere to post. A nonzero isOpenLogServer also stops the
  // event.
  if (base.empty() || sdk::isOpenLogServer() != 0) return;
  // A scene can be shown before an area is chosen, and its record would then lack the area cells.
  if (event.logType == LogType::scene && (run.areaType == 0 || run.areaName.empty())) return;

  const auto [path, cells] = postOf(event);
  Value record = Value::record();
  // The size before the insertion is the next free key, so the first cell gets 0, the second 1,
  // and so on.
  for (const Value& cell : cells) record.set(record.size(), cell);
  http::request({.url = base + path, .method = "POST", .body = record.toJson()},
                [](const http::Response& response) { logging::info("Log server: ", response.body); });
}

}  // namespace logServerUtil
