// One searched player: figure, server, event rank and army power, and the way into an attack.
#include "cUI/gColor.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/active/raiseArmy/attackEntry.hpp"
#include "scene/active/raiseArmy/queryScreen.hpp"
#include "scene/active/raiseArmy/queryTexts.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace raiseArmy {

// Colours, the range and the attack button are settled once, when the popup opens. The callbacks
// below capture their links, options and nodes by value, because they run long after the
// references passed in here may have ended.
void showPlayerDetail(const Links& links, const QueryLinks& query, const PlayerDetailOptions& options) {
  const RaiseArmyViewModel& model = *links->model;
  const Node group = query.screen.add(newGroup());
  addTouchShield(group);
  const Prefab root =
      group.add(gFabsMgr("active.raiseArmyView.playerDetailViewFabs").create("createDetailView_1"));
  root.at(_MW, _MH);
  const QueryInfo& info = options.info;
  const Look& look = info.look;
  root["_gRole"].add(userModel::createBody({look.figureID, look.officeLV, look.honorID, look.fashionID}));
  // The player's own server decides three things together: the highlighted server name, the local
  // tip, and the attack button, which shows only for a player of another server.
  const bool isOwnArea = options.target.area == runtimeData::data().areaType;
  const Reach reach = model.isCanAttack(info.rank);
  const DetailLines lines = detailLines(info, options.number, isOwnArea, reach);
  root.fill("_txtArea", gFunc::getPlatString(options.target.area));
  if (isOwnArea) gColor::setColor(root["_txtArea"], "8cebff");
  root.rich("_rtxtName").setText(lines.name);
  root.rich("_rtxtRank").setText(lines.rank);
  root.rich("_rtxtPower").setText(lines.power);
  root["_txtLocalTip"].setVisible(isOwnArea);
  root["_btnAttack"].setVisible(!isOwnArea);
  gUI::onClick(root["_btnAttack"], [links, query, options, reach, group] {
    // The attack screen goes into the query screen and not into this popup, so it outlives the
    // popup, which is removed only when onWeaponOk runs. The reach handed on is the one worked out
    // at opening, matching the rank shown here.
    enterAttack(links, {.target = options.target,
                        .name = options.info.name,
                        .reach = reach,
                        .isWeaponFirst = true,
                        .insertInto = query.screen,
                        .parent = query.screen,
                        .closeAsker = query.closeScreen,
                        .onWeaponOk = [group] { group.removeSelf(); },
                        .onComplete = query.reloadTargets});
  });
  animations::popIn(root);
  const Callback onClose = options.onClose;
  gUI::onClick(root["_btnClose"], [root, group, onClose] {
    // The group is removed and onClose run only when the closing animation has completed, so the
    // caller carries on after the popup has gone.
    animations::popOut(root, {.onComplete = [group, onClose] {
                         group.removeSelf();
                         run(onClose);
                       }});
  });
  // This way out does not wait for the animation: onClose runs at once, and the group is removed
  // right after it.
  gUI::sceneJump(group, backIndex::activity + 3, [root, group, onClose] {
    gMusic::playEffect("button");
    animations::popOut(root);
    run(onClose);
    group.removeSelf();
  });
}

}  // namespace raiseArmy
