/*
 * Rocks a chest on a repeating timer and swaps in its opened picture on the last tick.
 */
#include "scene/shared/boss/chestOpening.hpp"

#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "tools/gMusic.hpp"

namespace boss {
namespace {

constexpr Millis shakeStep = 100ms;
constexpr int shakes = 10;

}  // namespace

Task shakeOpen(Node popup, Node chest, const std::string& openedArt, Callback then, double openedY) {
  // Takes the touches meant for the popup until the chest is open.
  const Node shield = popup.add(newRect(750, 1334)).setAnchor(0, 0).setAlpha(0.01).swallowTouches();
  gMusic::playEffect("get");
  int tick = 0;
  return popup.every(
      shakeStep,
      [chest, shield, openedArt, then, openedY, tick]() mutable {
        // Ticks 1 to 10 tilt the chest, odd ones to 5 and even ones to -5 degrees; tick 11 opens
        // it, hence `shakes + 1` runs.
        if (++tick <= shakes)
          return void(chest.to({.time = shakeStep, .rotation = tick % 2 == 1 ? 5.0 : -5.0}));
        chest.removeChildren();
        chest.setRotation(0).add(newImage(openedArt)).setY(openedY);
        shield.removeSelf();
        then();
      },
      shakes + 1);
}

}  // namespace boss
