/*
 * Takes the player from the title screen to a finished login. `create` closes the session left
 * behind, installs the SDK's hooks and then requests the route data, whose arrival starts
 * `sdk::login`. `takeLogin` receives the result, fills the user and run data and moves on to the
 * route scene. The hooks have to be in place before the request, since the answer may lead
 * straight to them.
 */
#include "cUI/prefab.hpp"
#include "data/logServerUtil.hpp"
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/guide/gHint.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/purchase/orderRecovery.hpp"
#include "model/userModel.hpp"
#include "platform/audio/audio.hpp"
#include "platform/system/native.hpp"
#include "scene/default/titleScreen.hpp"
#include "sdks/payment.hpp"
#include "sdks/sdk.hpp"
#include "tools/timelib.hpp"

namespace {

using logServerUtil::LogType;

constexpr int accountLoginEvent = 22;

void noticeNewVersion() {
  // A route version of 120 against an own one of 119 brings up the notice; 120 against 120 does
  // not.
  if (sdk::routeData()["other"]["ver"].integer() <= runtimeData::data().ver) return;
  const auto leaveForBrowser = [address = sdk::getGameUpdataURL()] {
    native::openURL(address);
    native::requestExit();
  };
  gUI::showTextOption(
      {.texts = {"游戏已有最新版,请前往下载"}, .okListener = leaveForBrowser, .showType = ShowType::okOnly});
}

void takeRealNameStates(const sdk::LoginResult& result) {
  runtimeData::Record& run = runtimeData::data();
  // An empty optional equals neither number, so a state that is missing or out of range leaves the
  // earlier value standing.
  const auto isSwitch = [](std::optional<int> state) { return state == 0 || state == 1; };
  if (isSwitch(result.isNameCheck)) run.isNameCheck = *result.isNameCheck;
  if (result.isNameCheck == 1) run.firstRz = 0;
  if (isSwitch(result.resetState)) run.resetState = *result.resetState;
  if (result.isCheckPhone) userModel::data().isCheckPhone = *result.isCheckPhone;
}

void takeLogin(const sdk::LoginResult& result) {
  sdk::submitExtraData(accountLoginEvent);
  // Comes before the guid and the other user fields are written, so that starting the user data
  // afresh cannot wipe them.
  userModel::init();
  userModel::setGuid(result.guid);
  runtimeData::Record& run = runtimeData::data();
  // A result without this field keeps what the run data already holds.
  run.isTestAccount = result.isTestAccount.value_or(run.isTestAccount);
  run.isOperation = result.isOperation.value_or(run.isOperation);
  if (result.isNewAccount) logServerUtil::doLog({.logType = LogType::accountRegister});
  logServerUtil::doLog({.logType = LogType::accountLogin});
  gFunc::gotoScene(sceneName::route);
  takeRealNameStates(result);
  userModel::data().buryPoint = storageData::getPoint();
}

// They outlast the scene.
void installChannelHooks(Node view) {
  sdk::setFistGetRouteFunc(&noticeNewVersion);
  // The result is tied to the view's life, though the hook itself stays installed after it.
  sdk::setSdkLoginComplete(view.whileAlive(&takeLogin));
  sdk::setLogoutComplete([view] {
    // Only a login scene hears the result, and a new one logs in by itself.
    view ? sdk::login(false) : gFunc::gotoScene(sceneName::login);
    gUI::setBaseSceneIndex(backIndex::login);
  });
  // State 2 is stored as 1; any other state is stored unchanged.
  sdk::isOpenRealName([](int state) { runtimeData::data().isNameCheck = state == 2 ? 1 : state; });
  sdk::setCheckPhoneComplete([](int state) { userModel::data().isCheckPhone = state; });
  sdk::setOrderComplete(&gReq::recoverCompletedOrders);
}

void leaveGame() {
  runtimeData::Record& run = runtimeData::data();
  // The flag is cleared as it is read, so a session is logged once, and opening the login scene
  // without having been in the game logs nothing.
  if (!std::exchange(run.isInGame, false)) return;
  run.endGameTime = timelib::getCurTime();
  logServerUtil::doLog({.logType = LogType::session, .userIDNew = userModel::data().userID});
}

void muteAllChannels() {
  for (int channel = 1; channel <= audio::channelCount; ++channel) audio::setVolume(channel, 0);
}

class LoginView : public Scene {
  void create(const SceneParams& params) override {
    gGuide::clear();
    gHint::clear();
    addTitleScreen(view());
    if (!params["noGetRoute"].flag()) sdk::clearRouteData();
    leaveGame();
    gUI::setBaseSceneIndex(backIndex::login);
    installChannelHooks(view());
    // `isAutoLogin` is copied out now, because `params` is a reference and the answer comes later.
    sdk::requestRouteData(view().whileAlive([isAuto = params["isAutoLogin"].flag()](const Value& route) {
      runtimeData::data().routeData = route;
      sdk::login(isAuto);
    }));
    if (sdk::isTiaoGuo() == 1 || sdk::isOpenSound()) muteAllChannels();
    if (!runtimeData::isIOS()) addLoginButton();
  }

  void addLoginButton() const {
    const Prefab root = view().add(gFabsMgr("default.loginViewFabs").create("createLoginButton"));
    // While the route data is awaited, its arrival logs in.
    gUI::onClick(root["_btnLogin"], [] {
      if (sdk::routeData().isPresent()) sdk::login(false);
    });
  }
};

const RegisteredScene<LoginView> registration{sceneName::login};

}  // namespace
