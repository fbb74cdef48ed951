/*
 * Starts the search's curtain and frame effects as children of a holder node given by the caller.
 */
#include "scene/active/findChouheung/effects.hpp"

#include "gamelib/media/effectSprite.hpp"
#include "gamelib/media/skeletalRole.hpp"
#include "scene/active/findChouheung/pieces.hpp"
#include "tools/gMusic.hpp"

namespace findChouheung {

Skeleton openCurtain(Node holder) {
  const Skeleton curtain = holder.add(
      gUI::newSkeletalRole({.sprineName = "chouheung/screen", .timeSpeed = 1500ms, .isAutoContrl = false}));
  // The sound and the opening start together, 10ms after the curtain is added; the opening plays
  // once.
  holder.after(10ms, [curtain] {
    gMusic::playEffect("openTimber");
    curtain.setAnimationByName(0, "idle", false);
  });
  return curtain;
}

void loopCurtain(Skeleton curtain) {
  // Calling again does not restart the loop, and a null curtain is ignored.
  if (curtain && curtain.animation() != "idle1") curtain.setAnimationByName(0, "idle1", true);
}

Node playEffect(Node holder, const std::string& name, Millis pass, int passes, bool keepsLast) {
  return holder.add(
      gUI::createEffectSprite({.name = name, .time = pass, .loop = passes, .noRemove = keepsLast}));
}

void showPetals(Node holder) { playEffect(holder, "huaban", 600ms, 0).at(fabs().point("petalsAt")); }

}  // namespace findChouheung
