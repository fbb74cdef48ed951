// A fight's outcome in an event's own result layout: a plate with the blow and the gains under a banner.
#include <algorithm>

#include "gamelib/awards/awardGrid.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "scene/shared/boss/fightParts.hpp"
#include "tools/gMusic.hpp"
#include "tools/particleDesigner.hpp"
#include "util/stringUtil.hpp"

namespace boss {
namespace {

constexpr Millis armDelay = 500ms;  // a second tap on the fight button does not close it
constexpr int awardColumns = 4;

// Rows of four under the gains; the plate grows by a row's step for each, its top edge kept.
void showKillAwards(Prefab result, const PrefabModule& fabs, const Awards& awards) {
  if (awards.empty()) return;
  const double awardStep = fabs.number("killAwardStep");
  const int columns = std::clamp(static_cast<int>(awards.size()), 1, awardColumns);
  // The icons take their touches from the mask, so that a tap shows the details and leaves the result
  // standing.
  result["_gAward"]
      .add(gUI::createAwardRows(awards,
                                {.columns = columns, .step = awardStep, .scale = 1, .gap = std::nullopt}))
      .swallowTouches();
  const Node plate = result["_imgBg"];
  plate.setHeight(plate.height() + awardStep * gUI::awardRowCount(awards, awardColumns));
}

}  // namespace

void showLayoutResult(const ResultOptions& options) {
  const Fight& fight = *options.fight;
  const FightTexts& texts = options.look->texts;
  const bool isKill = options.isKill && fight.isMyKill;
  const Popup popup = gUI::openPopup({.parent = options.parent,
                                      .maskAlpha = 0.7,
                                      .backIndex = options.look->resultIndex,
                                      .closesOnMaskTap = true,
                                      .armDelay = armDelay,
                                      .onClose = options.onClose});
  holdFlagFor(armDelay, popup, PlayerFlag::isServantBack, false);
  gMusic::playEffect("fight_success");
  const PrefabModule fabs = gFabsMgr(options.layout->module);
  const Prefab result = popup.add(fabs.create("createFightResultView"));
  const Node title = result["_gTitle"];
  title.add(newImage(isKill ? options.look->killTitle : options.look->hitTitle));
  title.add(particleDesigner::newEmitter("assets/particle/3.json"));
  const std::string tip = isKill ? stringUtil::format(texts.killed, options.enemyName)
                                 : stringUtil::format(texts.hit, options.enemyName, fight.fightDamage);
  const ResultGains gains = resultGains(fight, isKill);
  result.bind({{"tip", [tip] { return tip; }},
               {"scoreName", [name = texts.scoreName] { return name; }},
               {"pointsName", [name = texts.pointsName] { return name; }},
               {"scoreGain", [gains] { return gains.score; }},
               {"pointsGain", [gains] { return gains.points; }}});
  if (!gains.pays) return;
  // The two gains share a line, and the kill's awards take the room below it.
  const double killLineX = fabs.number("killLineX");
  result["_txtScore"].setX(-killLineX);
  result["_txtSur"].setX(killLineX).setY(result["_txtScore"].y());
  showKillAwards(result, fabs, fight.killAward->awards);
}

}  // namespace boss
