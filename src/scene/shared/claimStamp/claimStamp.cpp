#include "scene/shared/claimStamp/claimStamp.hpp"

#include "cUI/cui.hpp"
#include "gamelib/awards/awardEffect.hpp"
#include "tools/animations.hpp"

namespace claimStamp {

void strike(Node screen, Image stamp, Callback onLanded) {
  // A table may have dropped the row while the answer was on its way.
  if (!stamp) return onLanded();
  const Node shield = cui::newMaskLayer(screen);
  animations::sealEffect({.group = screen, .path = stamp.filePath(), .obj = stamp, .onListener = [=] {
                            shield.removeSelf();
                            stamp.show();
                            onLanded();
                          }});
}

void floatAwards(Node screen, const Awards& awards, Point from, Callback done) {
  if (awards.empty()) return done();
  screen.add(gUI::createAwardFullEffect(awards, done)).at(screen.contentToLocal(from));
}

}  // namespace claimStamp
