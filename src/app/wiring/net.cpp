#include "app/wiring.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/net/netError.hpp"

namespace {

void install() {
  gNet::hooks().goToLogin = [](bool staysInRouteScene) {
    gFunc::goToLoginFrom(staysInRouteScene ? sceneName::route : sceneName::login);
  };
}

const Registered<app::Wiring> wiring{"net", {install}};

}  // namespace
