/*
 * Brings the game up in a fixed order: codecs, stores and records first, then the loading screen,
 * the check of the package's ids, and last the channel SDK. The login scene is reached through
 * callbacks: the SDK's completion calls the function that the loading screen returned, and that
 * one opens the scene once the screen has gone. The later steps read the run record, so nothing
 * may move ahead of the module loading.
 */
#include "app/gameMain.hpp"

#include "app/loadingScreen.hpp"
#include "app/versionCheck.hpp"
#include "boot_model/bootConfig.hpp"
#include "boot_model/loadTools.hpp"
#include "data/gDebug.hpp"
#include "data/logServerUtil.hpp"
#include "data/runtimeData.hpp"
#include "data/storageData.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/fileCache/gImgCache.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/player/poll.hpp"
#include "model/userModel.hpp"
#include "platform/scenes/sceneManager.hpp"
#include "platform/system/native.hpp"
#include "platform/system/settings.hpp"
#include "proto/netPackage.hpp"
#include "sdks/nativeBridge.hpp"
#include "sdks/sdk.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"
#include "util/filelib.hpp"

namespace game_main {
namespace {

constexpr int loadingFinishedEvent = 21;

void loadModules() {
  // On Android the cipher is the native layer's own, so there is none without that layer.
  if (!device::info().isAndroid() || settings::all().has("native")) nativeBridge::installCipher();
  gMusic::init();
  gDebug::init();
  // The stores need the record's codecs, and the record then needs the stored switches.
  runtimeData::init();
  storageData::init();
  runtimeData::init();
  runtimeData::data().existProto = netpkg::pbRegister();
  logging::info("existProto ", int{runtimeData::data().existProto});
}

void refreshClocks() {
  timelib::initTimeZone();
  userModel::initServerTime();
}

// Runs as the loading screen's `onGone`, so the event goes out when the screen has closed, not
// when the SDK reports ready.
void openLoginScene() {
  sdk::submitExtraData(loadingFinishedEvent);
  gFunc::gotoScene(sceneName::login, {.values = {{"isAutoLogin", true}, {"noGetRoute", true}}});
}

// Gives the message for the first id that is missing, or null when all three are present.
const char* identityFault() {
  if (!nativeBridge::getChannelID()) return "程序出现异常请重启（channel）";
  if (!nativeBridge::getGameID()) return "程序出现异常请重启（game）";
  if (!nativeBridge::getSubAppID()) return "程序出现异常请重启（sub）";
  return nullptr;
}

// Nothing can be played without these services, so there is no other way on.
void offerRetry(sdk::Service service, Callback retry) {
  gUI::showTextOption(
      {.texts = {service == sdk::Service::login ? "登录失败，请重试" : "获取区服列表失败，请重试"},
       .okListener = retry,
       .showType = ShowType::okOnly,
       .okText = "重试"});
}

void initChannel() {
  const runtimeData::Record& run = runtimeData::data();
  sdk::init({run.channel, run.testNet, run.testLordBox, run.isOurSDK});
}

// On iOS the channel is initialised from the callback of the route request; elsewhere it is
// initialised at once, within this call.
void startChannel() {
  if (!device::info().isIOS()) return initChannel();
  sdk::setTestNetMode(runtimeData::data().testNet);
  sdk::requestRouteData(&initChannel);
}

}  // namespace

void start() {
  loadModules();
  sceneManager().setRecycleOnSceneChange(true);
  if (device::info().isSimulator || runtimeData::data().canPrint) gDebug::createSystemInfo();
  native::events().resume.listen(stage(), &refreshClocks);
  if (loadTools::isOpenHotUpdate()) main_proxy::setCurVer(runtimeData::data().ver);

  const Callback onChannelReady = showLoadingScreen(&openLoginScene);
  stage().after(1ms, [] { filelib::cleanDir(storage::temporaryPath()); });
  logServerUtil::doLog({.logType = logServerUtil::LogType::deviceStart});
  setFlag(PlayerFlag::isPlay, false);
  sdk::setjumpFunc("YJ", [] { gFunc::gotoScene("home.mailView"); });
  sdk::setSdkInitComplete(onChannelReady);

  // A missing id ends the start here: the channel is never started, and the dialog's one button
  // asks for the exit.
  if (const char* fault = identityFault()) {
    gUI::showTextOption({.texts = {fault}, .okListener = &native::requestExit, .showType = ShowType::okOnly});
    return;
  }
  // Both handlers must be in place before startChannel, which outside iOS calls the SDK's init
  // directly.
  sdk::setCheckVersion(&checkVersion);
  sdk::setFailureHandler(&offerRetry);
  startChannel();
  gImgCache::init();
  native::events().lowMemory.listen(stage(), [] { sceneManager().removeHidden(); });
}

}  // namespace game_main
