/*
 * Draws the map's fight button and carries a tap through to the duel. The model's duel state
 * chooses both the look and the reaction: a rival to look at first, a running fight to resume, an
 * extra fight to request, or a toast saying why not. The successful paths end in the stage's
 * pre-fight view. A button that is cooling down rebuilds itself when the wait is over.
 */
#include "scene/active/jueDiYaMen/screens/fightButton.hpp"

#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/toast.hpp"
#include "platform/display/image.hpp"
#include "scene/active/jueDiYaMen/model/jueDiYaMenViewModel.hpp"
#include "scene/active/jueDiYaMen/model/standing.hpp"
#include "scene/active/jueDiYaMen/screens/shows.hpp"
#include "scene/shared/yamen/visits/reportDialog.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"

namespace jueDiYaMen {
namespace {

using yamen::FightType;
using yamen::VisitState;

// The caption's picture, as the layout names it.
const char* captionOf(VisitState state) {
  // Cooling, no duels left and no servant share the ordinary picture with the ready state; the
  // toasts of startDuel tell them apart.
  switch (state) {
    case VisitState::running: return "resume";
    case VisitState::extraOnly: return "extra";
    default: return "fight";
  }
}

void openPreFight(const StagePtr& stage) {
  if (stage->preFightView) stage->preFightView(true, true);
}

// Fetches the rival first, because the report shows who it is. Its button then sends the ready
// request, reading the rival and the servant from the model at the moment of the press.
void askRival(const StagePtr& stage, const Model& model) {
  model->reqRival(stage->view.whileAlive([stage, model] {
    const yamen::YamenData& data = model->data;
    yamen::createSelect(stage->court, {.index = data.myServantID,
                                       .enemyAreaType = model->notMustEmenyInfo.areaType,
                                       .btnListener1 = stage->view.whileAlive([stage, model] {
                                         model->reqReady(
                                             {.fightType = FightType::arrest,
                                              .enemyUserID = model->data.enemyUserID,
                                              .servantID = model->data.myServantID,
                                              .enemyAreaType = model->notMustEmenyInfo.areaType},
                                             stage->view.whileAlive([stage] { openPreFight(stage); }));
                                       }),
                                       .imgBgType = yamen::ReportHall::lastStand,
                                       .curSceneLv2 = index::report});
  }));
}

void startDuel(const StagePtr& stage, const Model& model) {
  // Asked before the duel state, since a state left from before the settlement says nothing about
  // a new duel. The quiet case after it ends without a message.
  if (isSettlingEnd(*model)) return (void)gUI::toast("结算中，请稍后再试");
  if (isQuiet(*model)) return;
  const auto toPreFight = stage->view.whileAlive([stage] { openPreFight(stage); });
  switch (model->getState()) {
    case VisitState::ready: return askRival(stage, model);
    case VisitState::running: return model->reqEnterPreFight(toPreFight);
    case VisitState::cooling: return (void)gUI::toast("出战冷却中");
    // No rival is chosen here: enemy and area go out as 0, and only the player's servant is named.
    case VisitState::extraOnly:
      return model->reqReady({.fightType = FightType::extraArrest,
                              .enemyUserID = 0,
                              .servantID = model->data.myServantID,
                              .enemyAreaType = 0},
                             toPreFight);
    case VisitState::noneLeft: return (void)gUI::toast("无可出使次数");
    case VisitState::noServant: return (void)gUI::toast("无60级可出战门客");
  }
}

}  // namespace

void rebuildFightButton(Node holder, const StagePtr& stage, const Model& model) {
  // Cleared first, so the function can be called again at each change and one button stands in the
  // holder.
  holder.removeChildren();
  const Prefab button = holder.add(gFabsMgr("active.jueDiYaMenView.mapFabs").create("createFightButton"));
  const VisitState state = model->getState();
  // A decided contest shows no cool-down, even if the duel state still reports one.
  const bool isCooling = !model->isDecided && state == VisitState::cooling;
  // With the next fight at 1060 and the clock at 1000, 60 are left. The bound text holds negative
  // values at zero.
  const auto left = [model] { return mathlib::subtracted(model->data.nextFightTime, timelib::getCurTime()); };
  button.bind({{"caption", shows(captionOf(state))},
               {"isReady", shows(!isCooling)},
               {"isCooling", shows(isCooling)},
               {"cool", [left] { return timelib::format(std::max<int64_t>(left(), 0)); }}});
  gUI::onClick(button["_btnFight"], [stage, model] { startDuel(stage, model); });
  // Returns before the timer is set, so a decided button is never rebuilt from here.
  if (model->isDecided) {
    gColor::setGray(button);
    button.button("_btnFight").setEnabled(false);
    return;
  }
  if (!isCooling) return;
  // Greyed but still enabled: a tap reaches startDuel and gets the cool-down toast.
  gColor::setGray(button["_btnFight"]);
  // The count runs while it is shown; at its end the button is built for the state it left.
  button["_txtCool"].every(1000ms, [holder, stage, model, button, left] {
    // At exactly 0 the button still shows the zero; the rebuild comes with the first negative
    // value. It removes this button, so nothing may touch it afterwards.
    if (left() < 0) return rebuildFightButton(holder, stage, model);
    button.update();
  });
}

}  // namespace jueDiYaMen
