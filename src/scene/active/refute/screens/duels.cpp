// Around one visit: the shared pre-fight screen, the duel's result card and the way back to the war map.
#include "cUI/cui.hpp"
#include "cUI/prefab.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/successBox.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "scene/active/refute/screens/scene.hpp"
#include "scene/active/refute/screens/warMap.hpp"
#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/duel/fightEnd.hpp"
#include "scene/shared/yamen/duel/preFight.hpp"
#include "scene/shared/yamen/visits/reportDialog.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/particleDesigner.hpp"
#include "util/stringUtil.hpp"

namespace refute {
namespace {

PrefabModule fabs() { return gFabsMgr("active.refuteView.refuteViewMapFabs"); }

Prefab piece(std::string_view builder) { return fabs().create(builder); }

// The leader is the enemy at position 1, and hit points at or below zero count as fallen.
// warReturn and the result card both use this to decide whether the war has to be requested again.
bool isLeaderDown(const RefuteViewModel& model) {
  const yamen::EnemyInfo& enemy = model.data.fightInfo.enemyInfo;
  return enemy.position == 1 && enemy.yamenIntegral <= 0;
}

// The visited member's name, server and hit points over the card, with what the duel took.
Prefab topBar(const RefuteViewModel& model) {
  const yamen::EnemyInfo& enemy = model.data.fightInfo.enemyInfo;
  const Prefab bar = piece("createResultBar");
  const int64_t full = fullBloodOf(model, enemy.position);
  // The bindings hold copies, so the bar keeps this duel's numbers even if the model changes while
  // the card is up.
  bar.bind({{"name", [name = enemy.name] { return name; }},
            {"area", [area = gFunc::getPlatString(enemy.areaType)] { return area; }},
            {"hp", [hp = enemy.yamenIntegral] { return hp; }},
            {"fullHp", [full] { return full; }},
            {"lost", [lost = model.data.fightInfo.fighgEffectInfo.result.extra] { return lost; }}});
  bar.progress("_barHP").setRatio(static_cast<double>(enemy.yamenIntegral), static_cast<double>(full));
  animations::upToDisappera(bar["_txtLost"], {.time = 700ms, .y = 30});
  return bar;
}

// Passes showStreak's answer out through isAwardDue, which decides in resultCard whether closing
// goes through winAward.
Prefab wonLines(const RefuteViewModel& model, bool& isAwardDue) {
  const yamen::FightInfo& fight = model.data.fightInfo;
  const yamen::DuelOutcome& result = fight.fighgEffectInfo.result;
  const Prefab lines = piece("createResultWon");
  lines.bind({{"isChase", [isChase = model.data.fightType == yamen::FightType::chase] { return isChase; }},
              {"damage", [result] { return result.score; }},
              {"bookExp", [result] { return result.bookExp; }},
              {"enemyLost", [result] { return result.extra; }},
              {"star", [result] { return result.star; }}});
  isAwardDue = yamen::showStreak(lines, model, fight.enemyInfo.deadServantNum);
  return lines;
}

Node resultCard(const StagePtr& scene, Callback onClose, const yamen::FightEndParams& options) {
  const RefuteViewModel& model = *scene->model;
  const yamen::YamenData& data = model.data;
  const bool isWon = data.fightInfo.myInfo.curHP > 0;
  const bool isChase = data.fightType == yamen::FightType::chase;
  const int64_t kills = data.fightInfo.enemyInfo.deadServantNum;
  gMusic::playEffect(isWon ? "fight_success" : "fight_fail");
  // Shared on the heap because onComplete is created before wonLines sets the flag; the handler
  // reads the value only when it runs.
  auto isAwardDue = std::make_shared<bool>(false);
  // The step after the card: the caller's onClose first, if there is one, then a new request for
  // the war when the leader has fallen. With an award due it is handed to winAward as the
  // continuation instead of being called directly.
  const auto next = [scene, onClose] {
    if (onClose) onClose();
    if (isLeaderDown(*scene->model)) createScene(scene);
  };
  const SuccessBox box = gNewUI::createSuccessBoxView(
      {.parent = options.parent ? options.parent : scene->court.parent(),
       .imgBgType = isWon ? 1 : 2,
       .maskAlpha = 0.6,
       .onComplete = [court = scene->court, isAwardDue, kills, next, parent = options.parent] {
         if (*isAwardDue) return void(yamen::winAward(court, kills, next, parent));
         next();
       }});
  holdFlag(box, PlayerFlag::isPlay, false);
  const PrefabModule module = fabs();
  const double cardHeight = module.number("resultHeight");
  box.add(topBar(model)).setY(module.number("resultBarY"));
  const Prefab lines = isWon ? wonLines(model, *isAwardDue) : piece("createResultLost");
  box.add(lines).setY(isChase ? module.number("resultChaseDown") : 0);
  // isWon is tested first, so the hint is looked up only in the lines of a won card.
  const double height = isWon && lines["_gHint"].isVisible() ? module.number("resultHintHeight") : cardHeight;
  // A chase scales whichever height was chosen, the hint's included. Otherwise the box keeps its
  // own height unless the hint changed it.
  if (isChase || height != cardHeight)
    box.setImgBgHeight(isChase ? height * module.number("resultChaseScale") : height);
  if (isWon)
    box.add(particleDesigner::newEmitter("assets/particle/4.json")).setY(module.number("resultSparksY"));
  return box;
}

// Back from a visit to the war map, or on to the end of the war when the leader fell.
void warReturn(const StagePtr& scene) {
  scene->preFight.removeSelf();
  scene->model->endVisit();
  if (isLeaderDown(*scene->model)) createScene(scene);
}

// With neither flag set the visit goes on, and the pre-fight screen is opened again with the panel
// state kept in isYaMenShow. Otherwise the visit ends and the war map returns.
void fightEnded(const StagePtr& scene, bool isOver, bool timeUp) {
  if (!isOver && !timeUp) {
    scene->preFight.removeSelf();
    return preFightView(scene, scene->model->data.isYaMenShow);
  }
  gMusic::rePlayBGM("yamen");
  warReturn(scene);
  // Running out of time alone ends the visit without a report.
  if (!isOver) return;
  const yamen::YamenData& data = scene->model->data;
  const Node report = yamen::createSelect(scene->court, {.index = data.fightInfo.fightData.roleOne.servantID,
                                                         .isFightEnd = true,
                                                         .enemyAreaType = data.fightInfo.enemyInfo.areaType});
  // On the war, so that it goes with the war map it reports to.
  if (scene->war) scene->war.add(report);
}

}  // namespace

// Opens the screen before a fight and wires its ways out. Going back and closing a result both
// lead to warReturn. The end of a fight goes to fightEnded, which may open this screen again, and
// the card in between comes from resultCard. The callbacks that return nothing are bound to the
// view through whileAlive.
void preFightView(const StagePtr& scene, std::optional<bool> showAttrPanel) {
  // Takes away the group of an earlier call, so that reopening leaves one pre-fight screen.
  scene->preFight.removeSelf();
  scene->preFight = scene->view.add(newGroup());
  cui::newMaskLayer(scene->preFight, 1);
  // Empties the map's content node for the visit; the test covers a scene that has none.
  if (scene->mapContent) scene->mapContent.removeChildren();
  const Node view = scene->view;
  yamen::preFightView(
      {.court = scene->court,
       .parent = scene->preFight,
       .reportParent = scene->war,
       .showAttrPanel = showAttrPanel,
       .onCompleteBack = view.whileAlive([scene] {
         scene->preFight.removeSelf();
         gMusic::rePlayBGM("raid");
         warReturn(scene);
       }),
       .createFightEndView =
           [scene](const yamen::Court&, Callback onClose, const yamen::FightEndParams& options) {
             return resultCard(scene, std::move(onClose), options);
           },
       .createFightEndListener =
           view.whileAlive([scene](bool isOver, bool timeUp) { fightEnded(scene, isOver, timeUp); }),
       .oneKeySwitch = userModel::data().isOpenRefuteOneKey.isOn() ? 1 : 0,
       .onResultClosed = view.whileAlive([scene] { warReturn(scene); })});
}

// Requests the war again and rebuilds from the answer: a result of 0 brings back the war map, any
// other the end view. Neither is given a round, so createEndWar falls back on the model's warID.
void createScene(const StagePtr& scene) {
  scene->model->reqWarEnter(scene->view.whileAlive([scene] {
    // The answer comes later; if there is no war node by then, there is nothing to replace and
    // nothing is drawn.
    if (!scene->war) return;
    scene->preFight.removeSelf();
    scene->war.removeSelf();
    if (scene->model->tEndInfo.result == 0) return createWar(scene);
    createEndWar(scene);
  }));
}

}  // namespace refute
