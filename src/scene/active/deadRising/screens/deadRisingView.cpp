// The zombie siege's one scene, for alliance camps and server camps alike.
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "scene/active/deadRising/screens/mainScreen.hpp"
#include "tools/gMusic.hpp"

namespace deadRising {
namespace {

class DeadRisingView : public ModelScene<DeadRisingViewModel> {
  void create(const SceneParams&) override {
    gMusic::rePlayBGM("whiteLotus2");
    setFlag(PlayerFlag::isPlay, false);
    Siege& siege = view().own<Siege>(Siege{.model = model_, .view = view()});
    createMainView(siege);
  }
};

const RegisteredScreen<DeadRisingView, DeadRisingViewModel> registration{"active.deadRisingView"};

}  // namespace
}  // namespace deadRising
