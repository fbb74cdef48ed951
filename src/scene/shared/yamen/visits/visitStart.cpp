/*
 * Takes an accepted visit to the pre-fight screen, by way of a protectors' fight when the model
 * holds protectors for the enemy. One step taken from the model feeds both protectFight and
 * fightAnimations, and the latter gets as its completion the same callback that an unprotected
 * visit runs at once.
 */
#include "scene/shared/yamen/visits/visitStart.hpp"

#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/duel/protectViews.hpp"
#include "scene/shared/yamen/duel/replay.hpp"

namespace yamen {

void startVisit(const Court& court, Node opener, const VisitEnds& ends) {
  yamen::Model* model = court.model.get();
  if (!model) return;
  const Callback toPreFight = [court, opener, rebuild = ends.rebuildOpener] {
    rebuild ? rebuild() : opener.removeSelf();
    court.openPreFight();
  };
  if (model->yamenData().enemyProtectInfo.empty()) return toPreFight();
  const yamen::ProtectStep step = model->mappingProtectData();
  protectFight(court, step.tInfo, [court, step, toPreFight, ends] {
    const yamen::FightDone onEnd = ends.createFightEndListener;
    fightAnimations(court, {.isOver = step.isOver,
                            .isNext = step.isNext,
                            .tInfo = step.tInfo,
                            .onComplete = toPreFight,
                            .protectEndListener = ends.protectEndListener,
                            .createFightEndListener = [onEnd](bool isOver, bool) {
                              // Two flags arrive but only isOver is passed on, and the listener
                              // may be empty.
                              if (onEnd) onEnd(isOver);
                            }});
  });
}

}  // namespace yamen
