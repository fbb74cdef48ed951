// The alliance debate knockout: the bracket of the rounds, and the wars fought in yamen duels.
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "scene/active/refute/screens/scene.hpp"
#include "scene/shared/yamen/court.hpp"
#include "tools/gMusic.hpp"

namespace refute {
namespace {

class RefuteView : public ModelScene<RefuteViewModel> {
  void create(const SceneParams&) override {
    gMusic::rePlayBGM("raid");
    holdFlag(view(), PlayerFlag::isPlay, false);
    scene_ = std::make_shared<Stage>();
    scene_->model = model_;
    scene_->view = view();
    scene_->content = view().add(newGroup());
    scene_->court = {.model = model_,
                     .gPar = view(),
                     .preFightView = whileOpen([this] { preFightView(scene_, {}); }),
                     .activeType = yamen::Variant::debate};
    // After a refused duel request the war is entered anew.
    model_->gotoMainView(whileOpen([this] { createScene(scene_); }));
    onBackKey([] { gUI::homeORmap(); });
    createMainView(scene_);
  }

  StagePtr scene_;
};

const RegisteredScreen<RefuteView, RefuteViewModel> registration{"active.refuteView"};

}  // namespace
}  // namespace refute
