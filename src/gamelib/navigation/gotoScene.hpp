#pragma once

#include <string>

#include "platform/scenes/scene.hpp"

namespace sceneName {

constexpr const char* login = "default.loginView";
constexpr const char* route = "default.routeView";
constexpr const char* home = "home.homeView";
constexpr const char* map = "map.mapView";
constexpr const char* recharge = "home.rechargeView";

}  // namespace sceneName

namespace gFunc {

// Opens the scene once its view model has the entry data; a refused request leaves the present screen.
//   gotoScene("active.warView", {.values = {{"openType", 428}}});
void gotoScene(const std::string& name, const SceneParams& params = {});
// To the login scene, unless that scene is showing.
void goToLoginFrom(const std::string& sceneName);
// Closes the overlay and brings back the roof of the scene beneath.
void closeOverlay();

}  // namespace gFunc

namespace gUI {

// The way back from an activity: to whichever of the two the player last stood in.
void homeORmap();

}  // namespace gUI
