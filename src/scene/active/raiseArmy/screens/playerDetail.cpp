// One searched player: figure, server, event rank and army power, and the way into an attack.
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/portraits/playerFigure.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "scene/active/raiseArmy/rules/queryTexts.hpp"
#include "scene/active/raiseArmy/screens/attackEntry.hpp"
#include "scene/active/raiseArmy/screens/queryScreen.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace raiseArmy {

void showPlayerDetail(Node view, RaiseArmyViewModel& model, Node screen, const PlayerDetailOptions& options) {
  // Shield and details share this group, so removing it clears both. The shield goes in first,
  // which leaves the details above it and open to touch.
  const Node group = screen.add(newGroup());
  addTouchShield(group);
  const Prefab root =
      group.add(gFabsMgr("active.raiseArmyView.playerDetailViewFabs").create("createDetailView_1"));
  root.at(_MW, _MH);
  const QueryInfo& info = options.info;
  const Look& look = info.look;
  root["_gRole"].add(userModel::createBody({look.figureID, look.officeLV, look.honorID, look.fashionID}));
  const bool isOwnArea = options.target.area == runtimeData::data().areaType;
  // Worked out once from the rank and used for both the texts and the attack, so the two agree.
  const Reach reach = model.isCanAttack(info.rank);
  const DetailLines lines = detailLines(info, options.number, isOwnArea, reach);
  // The bindings are read after this function returns, so they hold copies instead of references
  // into options.
  root.bind({{"area", [area = options.target.area] { return gFunc::getPlatString(area); }},
             {"areaColor", [isOwnArea] { return isOwnArea ? "ownArea" : "otherArea"; }},
             {"nameLine", [line = lines.name] { return line; }},
             {"rankLine", [line = lines.rank] { return line; }},
             {"powerLine", [line = lines.power] { return line; }},
             {"isOwnArea", [isOwnArea] { return isOwnArea; }},
             {"isOtherArea", [isOwnArea] { return !isOwnArea; }}});
  // Closing the asker removes the whole search screen, whereas confirming the weapon removes only
  // this detail group. Completion asks the model for a new target list.
  gUI::onClick(root["_btnAttack"], [view, &model, screen, options, reach, group] {
    enterAttack(view, model,
                {.target = options.target,
                 .name = options.info.name,
                 .reach = reach,
                 .isWeaponFirst = true,
                 .insertInto = screen,
                 .parent = screen,
                 .closeAsker = [screen] { screen.removeSelf(); },
                 .onWeaponOk = [group] { group.removeSelf(); },
                 .onComplete = [&model] { model.reqGetQuaryList(); }});
  });
  animations::popIn(root);
  const Callback onClose = options.onClose;
  // The group goes only after the pop-out has played, and onClose runs last.
  gUI::onClick(root["_btnClose"], [root, group, onClose] {
    animations::popOut(root, {.onComplete = [group, onClose] {
                         group.removeSelf();
                         run(onClose);
                       }});
  });
  // One step above the index of the search screen beneath, which uses activity + 2. This way out
  // does not wait for the animation: the group is removed at once, after onClose has run.
  gUI::sceneJump(group, backIndex::activity + 3, [root, group, onClose] {
    gMusic::playEffect("button");
    animations::popOut(root);
    run(onClose);
    group.removeSelf();
  });
}

}  // namespace raiseArmy
