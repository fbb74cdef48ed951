#include "scene/active/country/screens/unrollScroll.hpp"

#include "platform/display/geometry.hpp"
#include "platform/time/sequence.hpp"

namespace country {
namespace {

constexpr double maskShut = 115, maskOpen = 690, rollerGap = 60, rollerEndInset = 65;
// The mask's edge lies this far left of its offset.
constexpr double maskLead = 370;
constexpr Millis before = 500ms, opening = 750ms;

}  // namespace

void unrollScroll(const Unroll& scroll) {
  const double centre = _MW, rollerWidth = scroll.roller.width();
  const double restX = scroll.panel.x();
  scroll.panel.setX(restX + centre - rollerWidth)
      .setMask(scroll.mask)
      .setMaskPose({.x = maskShut - maskLead});
  scroll.roller.setX(centre + rollerGap + rollerWidth / 2);
  Sequence(scroll.panel)
      .wait(before)
      .call([scroll, restX] {
        scroll.panel.to({.time = opening, .x = restX, .maskX = maskOpen - maskLead});
        scroll.roller.to({.time = opening, .x = _W - rollerEndInset, .onComplete = scroll.onOpen});
      })
      .play();
}

}  // namespace country
