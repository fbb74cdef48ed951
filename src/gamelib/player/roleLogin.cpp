/*
 * Takes the player into an area by a chain of steps, each begun in the callback of the one before.
 * `roleLogin` stores the choice of area and sends "010100"; the answer sets the clock and the
 * role, and then the configuration is checked. After that "010101" fetches the home data, and
 * `enterGame` starts the poll and, if it is switched on, the long connection. `onInGame` comes
 * last.
 */
#include "gamelib/player/roleLogin.hpp"

#include "data/logServerUtil.hpp"
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "gamelib/config/configCheck.hpp"
#include "gamelib/fileCache/packs.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/net/gNet.hpp"
#include "gamelib/player/poll.hpp"
#include "model/loginAnswer.hpp"
#include "model/userModel.hpp"
#include "proto/longConnect.hpp"
#include "tools/timelib.hpp"

namespace userModel {
namespace {

void chooseArea(const AreaChoice& area) {
  runtimeData::setAreaType(area.areaType, area.fromArea);
  runtimeData::data().lineType = area.lineType;
  runtimeData::data().areaName = area.areaName;
  storageData::initAreaConfig(area.areaType);
  // Another area has another configuration, which must not be taken for a change during play.
  data().ver.clear();
}

void enterGame() {
  storageData::saveLastArea(runtimeData::data().fromArea);
  runtimeData::longConfig();
  if (runtimeData::data().longConnect.isOpen) longConnect::Start();
  gFileCache::applyConfiguration();
  req30Second();
  gGuide::setHadDoneGuideID(data().guideID);
  gHint::init();
  // From here on `initServerTime` does its work; while this is false it returns at once.
  runtimeData::data().isInGame = true;
  runtimeData::data().startGameTime = timelib::getCurTime();
  logServerUtil::doLog({.logType = logServerUtil::LogType::roleLogin,
                        .userIDNew = data().userID,
                        .userNameNew = data().nickName});
}

void loadHomeData(Callback onInGame) {
  gNet::call("010101", {{"guid", data().guid}}, [onInGame](const Value& answer) {
    takeHomeData(answer);
    enterGame();
    onInGame();
  });
}

}  // namespace

void roleLogin(const AreaChoice& area, Callback onInGame) {
  chooseArea(area);
  gNet::call("010100", {{"guid", data().guid}, {"areaType", area.areaType}}, [onInGame](const Value& answer) {
    // Set before the rest, since `enterGame` later reads this clock for `startGameTime` and the
    // poll. An answer without `dt` leaves the time as it was.
    timelib::setCurTime(answer["dt"].integer(timelib::getCurTime()));
    takeRole(answer);
    runtimeData::data().isOpenPinFen = answer["isOpenPinFen"];
    storageData::getUserAreaStroage();
    serverData::checkConfigTotalVer(
        data().nowMD5, [onInGame] { loadHomeData(onInGame); }, serverData::CheckMode::entering);
  });
}

}  // namespace userModel
