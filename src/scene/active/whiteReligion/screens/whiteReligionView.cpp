// The white-lotus campaign: one scene for the campaign inside one server and across servers.
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "gamelib/navigation/openingPictures.hpp"
#include "scene/active/whiteReligion/screens/screens.hpp"

namespace whiteReligion {
namespace {

class WhiteReligionView : public ModelScene<WhiteReligionViewModel> {
  void create(const SceneParams&) override {
    // Neither the main view nor the route map answers the back key.
    onBackKey({});
    holdFlag(view(), PlayerFlag::isPlay, false);
    createMainView({view(), model_});
  }
};

const RegisteredScreen<WhiteReligionView, WhiteReligionViewModel> registration{"active.whiteReligionView"};
const OpeningPictures opening{
    "active.whiteReligionView",
    {.builders = {"active.whiteReligionView.whiteReligionViewFabs:createMainView"}}};

}  // namespace
}  // namespace whiteReligion
