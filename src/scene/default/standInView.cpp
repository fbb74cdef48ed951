#include "cUI/prefab.hpp"
#include "gamelib/guide/gGuide.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "platform/scenes/sceneManager.hpp"

namespace {

// Opens in place of any scene that this client does not have.
class StandInView : public GameScene {
  void create(const SceneParams&) override {
    const Prefab root =
        view().add(gFabsMgr("default.standInViewFabs").create("createMainView", {{"scene", name()}}));
    leaveWith(root["_btnBack"]);
    gGuide::host(view(), name());
  }
};

const RegisteredScene<StandInView> registration{SceneManager::fallbackName};

}  // namespace
