/*
 * Opens a scroll by moving its panel, the panel's mask and the roller together after a short wait.
 * The positions are set to the closed state at once, and both nodes need their final size and the
 * panel its resting place before the call.
 */
#include "scene/active/country/screens/unrollScroll.hpp"

#include "platform/display/geometry.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/country/screens/court.hpp"

namespace country {
namespace {

constexpr Millis before = 500ms, opening = 750ms;

}  // namespace

void unrollScroll(const Unroll& scroll) {
  const PrefabModule fabs = courtLayout();
  // The mask's edge lies `unrollMaskLead` left of its offset.
  const double maskLead = fabs.number("unrollMaskLead");
  const double maskOpen = fabs.number("unrollMaskOpen") - maskLead;
  const double rollerEnd = _W - fabs.number("unrollRollerInset");
  const double centre = _MW, rollerWidth = scroll.roller.width();
  // Read before the panel is moved, since the animation returns to it.
  const double restX = scroll.panel.x();
  scroll.panel.setX(restX + centre - rollerWidth)
      .setMask(fabs.picture("scrollMask"))
      .setMaskPose({.x = fabs.number("unrollMaskShut") - maskLead});
  scroll.roller.setX(centre + fabs.number("unrollRollerGap") + rollerWidth / 2);
  Sequence(scroll.panel)
      .wait(before)
      .call([scroll, restX, maskOpen, rollerEnd] {
        scroll.panel.to({.time = opening, .x = restX, .maskX = maskOpen});
        scroll.roller.to({.time = opening, .x = rollerEnd, .onComplete = scroll.onOpen});
      })
      .play();
}

}  // namespace country
