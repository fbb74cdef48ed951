#include "scene/default/titleScreen.hpp"

#include "cUI/prefab.hpp"
#include "data/runtimeData.hpp"
#include "sdks/sdk.hpp"
#include "tools/gMusic.hpp"

void addTitleScreen(Node view) {
  gMusic::playBGM("login");
  const Value art{{"variant", sdk::isDefaultBg() ? "_1" : ""}};
  view.add(gFabsMgr("default.loginViewFabs").create("createTitleScreen", art))["_txtVersion"].setText(
      runtimeData::data().sVersion);
}
