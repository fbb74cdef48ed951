/*
 * Moves the player between scenes: connections are closed where needed, the visit is logged, and
 * the view model, if the scene has one, is asked for entry data before anything is shown. The
 * answer travels to the scene inside a copy of its parameters, together with the model. Each
 * opening also sets the roof that belongs to the scene, and closing an overlay restores the one
 * beneath.
 */
#include "gamelib/navigation/gotoScene.hpp"

#include "data/clientData.hpp"
#include "data/logServerUtil.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/roof.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "model/userModel.hpp"
#include "platform/engine.hpp"
#include "platform/scenes/sceneManager.hpp"
#include "proto/longConnect.hpp"
#include "sdks/sdk.hpp"
#include "util/logging.hpp"

namespace {

void showRoofOf(const std::string& name) { gNewUI::showRoof(clientData::table("roofType")[name].asInt()); }

// Such a channel brings the player back to the login scene by itself.
bool channelLogsOut(const SceneParams& params) {
  // Automatic login or our own SDK rules the channel out; otherwise iOS and the other platforms
  // are asked through different SDK calls.
  if (params["isAutoLogin"].flag() || runtimeData::data().isOurSDK) return false;
  return runtimeData::isIOS() ? sdk::isLogout() : sdk::isSupportLogout();
}

void open(const std::string& name, const SceneParams& params, bool isOverlay) {
  // An unregistered name is only logged, and the opening goes on.
  if (!SceneManager::isRegistered(name)) logging::info("The stand-in page opens for '", name, "'");
  showRoofOf(name);
  if (isOverlay) return sceneManager().showOverlay(name, params);
  sceneManager().gotoScene(name, params);
}

}  // namespace

void gFunc::gotoScene(const std::string& name, const SceneParams& params) {
  // The login and route scenes stand outside the game session, so its loop and socket are stopped
  // before either opens.
  if (name == sceneName::login || name == sceneName::route) {
    userModel::stopLoop();
    longConnect::closeSocket();
  }
  // The channel takes over from here: no visit is logged and no scene is opened by this call.
  if (name == sceneName::login && channelLogsOut(params)) return sdk::logout();
  logServerUtil::doLog({.logType = logServerUtil::LogType::scene, .sceneName = name});

  const std::shared_ptr<ViewModel> model = getModel(name);
  prefetchOpening(name, model != nullptr);
  if (!model) {
    open(name, params, false);
  } else {
    // The callback holds the model and its own copy of the parameters, since the answer can arrive
    // after this function has returned. Whether it opens as an overlay is asked only then, with
    // the caller's original parameters.
    model->reqEnter(params, [model, name, params](const Value& enterData) {
      SceneParams entered = params;
      entered.enterData = enterData;
      entered.model = model;
      open(name, entered, model->isPop(params));
    });
  }
  // Once the request is out and the pictures are queued, which would otherwise wait for it.
  engine::giveBackFreedMemory();
}

void gFunc::goToLoginFrom(const std::string& sceneName) {
  if (sceneManager().currentSceneName() != sceneName) gotoScene(sceneName::login);
}

void gFunc::closeOverlay() {
  sceneManager().hideOverlay();
  // The roof is looked up by the scene that remains, as opening the overlay had replaced it.
  showRoofOf(sceneManager().currentSceneName());
}

void gUI::homeORmap() {
  setFlag(PlayerFlag::isPlay, true);
  // Read once, so that the scene opened and the base index set after it always agree.
  const bool isHome = userModel::sceneData().inHome;
  gFunc::gotoScene(isHome ? sceneName::home : sceneName::map);
  setBaseSceneIndex(isHome ? backIndex::home : backIndex::map);
}
