// The sea trade: voucher holders sail a ring of 35 cities, trade, and rob other alliances' ships.
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/navigation/modelScene.hpp"
#include "scene/active/navigateTrade/screens/mainScreen.hpp"
#include "tools/gMusic.hpp"

namespace navigateTrade {
namespace {

class NavigateTradeView : public ModelScene<NavigateTradeViewModel> {
  void create(const SceneParams&) override {
    gMusic::rePlayBGM("navigation");
    holdFlag(view(), PlayerFlag::isPlay, false);
    view().own<MainScreen>(view(), model_);
  }
};

const RegisteredScreen<NavigateTradeView, NavigateTradeViewModel> registration{"active.navigateTradeView"};

}  // namespace
}  // namespace navigateTrade
