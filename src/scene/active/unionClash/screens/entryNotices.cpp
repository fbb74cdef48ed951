/*
 * Chains the entry notices so that each opens when the one before it is closed, or at once when
 * that one does not apply. The chain is built from its end: the elimination notice is the last
 * callback, the battle hours pass on to it, and the joining notice passes on to the battle hours.
 */
#include "scene/active/unionClash/screens/entryNotices.hpp"

#include "gamelib/dialogs/popup.hpp"
#include "scene/active/unionClash/model/unionClashViewModel.hpp"
#include "scene/active/unionClash/screens/mainStrips.hpp"
#include "util/text.hpp"

namespace unionClash {
namespace {

constexpr int joinIndex = 19, gameoverIndex = 18;

}  // namespace

void showJoinNotice(Stage* stage, const Model& model, Callback next) {
  // Marked before the popup opens, so it counts as shown however it is closed.
  model->markJoinShown();
  const CityPlace own = model->clash.myCity;
  const Popup popup =
      gUI::openPopup({.parent = stage->view, .maskAlpha = 0.2, .backIndex = joinIndex, .onClose = next});
  const Prefab panel = popup.add(mainFabs().create("createJoinNotice", {{"id", own.unionID}}));
  const yamen::CityName name = model->getCityName(static_cast<int>(own.unionID), own.cityID);
  panel.bind({{"coalition", [name] { return name.coalition; }}, {"city", [name] { return name.city; }}});
  popup.closeWith(panel["_btnClose"]);
  popup.onMaskTap({}, false);
}

void showGameoverNotice(Stage* stage, const Model& model) {
  model->markGameoverShown();
  const Popup popup = gUI::openPopup(
      {.parent = stage->view, .maskAlpha = 0.2, .backIndex = gameoverIndex, .closesOnMaskTap = true});
  popup.add(mainFabs().create("createGameoverNotice"));
}

void runNoticeChain(Stage* stage, const Model& model) {
  // The elimination condition is tested when the chain gets here, not at entry.
  const auto last = [stage, model] {
    if (model->isShowGameover()) showGameoverNotice(stage, model);
  };
  const auto battleTime = [stage, model, last] { showBattleTimeNotice(stage, model, last); };
  if (model->isShowJoin()) return showJoinNotice(stage, model, battleTime);
  battleTime();
}

}  // namespace unionClash
