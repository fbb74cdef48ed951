/*
 * Plays passing effects over the show's screens: a group that fades out behind a touch shield, a
 * timed run of firework bursts, and drifting clouds. The fade and the fireworks each end by
 * removing their own group, and the shield is tied to that removal. Code that follows the fade
 * starts as it begins, while code that follows the fireworks waits until their group is gone.
 */
#include "scene/active/show/screens/sceneEffects.hpp"

#include <algorithm>

#include "cUI/prefab.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "tools/cloudDrift.hpp"
#include "tools/gMusic.hpp"

namespace show {
namespace {

constexpr Millis burstGap = 1200ms, burstTime = 1500ms, cloudLeg = 80000ms;
// Around the middle of the screen.
constexpr struct {
  double x, y;
} burstSpots[] = {{0, 0}, {50, -50}, {-50, 50}, {50, 50}, {-50, -50}};

// The rectangle is almost clear but still takes touches. Converting the content's origin puts its
// corner there wherever the parent stands.
Node shieldOver(Node parent) {
  const Node shield = parent.add(newRect(750, 1334)).setAnchor(0, 0).setAlpha(0.01).swallowTouches();
  return shield.at(parent.contentToLocal({0, 0}));
}

}  // namespace

// The shield goes up at once, so touches are blocked through the delay too: 1300 ms with the
// default fade.
void fadeOutAndRemove(Node group, Callback onStart, const Fade& fade) {
  const Node parent = group.parent();
  const Node shield = shieldOver(parent);
  group.to({.time = fade.time,
            .delay = fade.delay,
            .alpha = 0,
            .onStart =
                [group, onStart] {
                  onStart();
                  group.toFront();
                },
            .onComplete = [group] { group.removeSelf(); }});
  // The shield goes with the group, whichever ends first.
  group.onRemove([shield] { shield.removeSelf(); });
}

Node createFireworks(const Fireworks& fireworks) {
  const Node group = fireworks.parent.add(newGroup());
  // The clamp also keeps `i` inside the five burst spots: 0 plays one burst, 9 plays five.
  const int number = std::clamp(fireworks.number, 1, 5);
  for (int i = 0; i < number; ++i) {
    group.after(burstGap * i, [group, i] {
      gMusic::playEffect("fireworks");
      group.add(gUI::createEffectSprite({.name = "show/fireworks", .time = burstTime}))
          .at(group.contentToLocal({_MW + burstSpots[i].x, _MH + burstSpots[i].y}));
    });
  }
  // Waits for the last burst to finish: three start at 0, 1200 and 2400 ms, so the end comes at
  // 3900 ms.
  group.after(burstGap * (number - 1) + burstTime, [group, onComplete = fireworks.onComplete] {
    group.removeSelf();
    onComplete();
  });
  return group;
}

// Each cloud drifts off the right and comes back from the left, the second at half the pace.
Node createClouds() {
  const PrefabModule fabs = gFabsMgr("active.showView.showViewFabs");
  const Prefab layer = fabs.create("createClouds");
  for (int i = 1; i <= 2; ++i) {
    // The legs take 80 and 160 seconds.
    cloudDrift::drift(
        layer[concat("_imgCloud", i)],
        {.toX = fabs.number("cloudToX"), .restartX = fabs.number("cloudRestartX"), .time = cloudLeg * i});
  }
  return layer;
}

}  // namespace show
