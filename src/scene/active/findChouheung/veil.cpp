/*
 * Plays the red veil over one level's face: both holders are emptied, the veil goes into
 * veilHolder, and the face waits 550 ms at alpha 0 before an 800 ms wipe uncovers it.
 */
#include "scene/active/findChouheung/veil.hpp"

#include "gamelib/media/skeletalRole.hpp"
#include "platform/display/image.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/findChouheung/pieces.hpp"

namespace findChouheung {

void liftVeil(Node holder, Node veilHolder, int level, Callback onTap) {
  holder.removeChildren();
  veilHolder.removeChildren();
  const Skeleton veil =
      veilHolder.add(gUI::newSkeletalRole({.sprineName = "chouheung/redveil", .isAutoContrl = false}));
  // The veil may be gone after the 10 ms, as another lift empties veilHolder, hence the check.
  veilHolder.after(10ms, [veil] {
    if (veil) veil.setAnimationByName(0, "idle1", false);
  });
  const Image beauty = holder.add(newImage(fabs().picture("face", {{"level", level}})));
  beauty.setAlpha(0).setMask(Resource(fabs().picture("wipe")));
  beauty.setMaskPose({.y = 90, .yScale = -1});  // the wipe runs upwards
  if (onTap) beauty.onTap([onTap](const Touch&) { return onTap(), true; });
  Sequence(beauty)
      .wait(veilLift)
      .call([beauty] { beauty.setAlpha(1); })
      .to(beauty, {.time = 800ms, .maskY = -150})
      .play();
}

}  // namespace findChouheung
