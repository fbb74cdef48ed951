// The white-lotus campaign: one scene for the campaign inside one server and across servers.
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "model/userModel.hpp"
#include "scene/active/whiteReligion/screens.hpp"
#include "scene/active/whiteReligion/sidePanels.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"

namespace whiteReligion {
namespace {

class WhiteReligionView : public ModelScene<WhiteReligionViewModel> {
  void create(const SceneParams& params) override {
    // Neither the main view nor the route map answers the back key.
    onBackKey({});
    model_->setType(params.values["openType"].asInt(localType));
    model_->mappingEnter(params.enterData);
    multiTimeUI::init(model_);
    userModel::data().isPlay = false;
    const Screen screen{view(), model_, std::make_shared<SceneHooks>()};
    // The hooks must not hold themselves.
    screen.hooks->openRouteMap = [root = screen.root, model = model_, hooks = std::weak_ptr(screen.hooks)] {
      if (const auto held = hooks.lock()) openRouteMap({root, model, held});
    };
    wireSidePanels(screen);
    createMainView(screen);
  }
};

const RegisteredScreen<WhiteReligionView, WhiteReligionViewModel> registration{"active.whiteReligionView"};
const OpeningPictures opening{
    "active.whiteReligionView",
    {.builders = {"active.whiteReligionView.whiteReligionViewFabs:createMainView"}}};

}  // namespace
}  // namespace whiteReligion
