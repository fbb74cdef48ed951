#include "scene/default/titleScreen.hpp"

#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "sdks/sdk.hpp"
#include "tools/gMusic.hpp"

namespace {

// Both open on the title screen at once: no request is in flight, so its pictures decode while it is built.
const OpeningPictures openings[] = {
    {sceneName::login,
     {.builders = {"default.loginViewFabs:createTitleScreen", "default.loginViewFabs:createLoginButton"}}},
    {sceneName::route,
     {.builders = {"default.loginViewFabs:createTitleScreen", "default.routeViewFabs:createMainView"}}}};

}  // namespace

void addTitleScreen(Node view) {
  gMusic::playBGM("login");
  view.add(gFabsMgr("default.loginViewFabs")
               .create("createTitleScreen", {{"variant", sdk::isDefaultBg() ? "_1" : ""},
                                             {"version", runtimeData::data().sVersion}}));
}
