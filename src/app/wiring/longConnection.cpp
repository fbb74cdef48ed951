#include "app/wiring.hpp"
#include "gamelib/dialogs/textOption.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/net/gNet.hpp"
#include "gamelib/net/gNetLong.hpp"
#include "proto/longConnect.hpp"

namespace {

void install() {
  longConnect::Hooks& hooks = longConnect::hooks();
  hooks.cleanQueue = &gNetLong::cleanFunc;
  hooks.showLoading = &gNet::showLoading;
  hooks.hideLoading = &gNet::hideLoading;
  hooks.showNotice = [](const std::string& text, Callback onOk) {
    gUI::showTextOption(
        {.texts = {text}, .okListener = onOk, .showType = ShowType::okOnly, .parent = frontLayer()});
  };
  hooks.goToLogin = [](bool staysInRouteScene) {
    staysInRouteScene ? gFunc::goToLoginFrom(sceneName::route) : gFunc::gotoScene(sceneName::login);
  };
}

const Registered<app::Wiring> wiring{"longConnection", {install}};

}  // namespace
