/*
 * Builds a layer of clouds that drift in a loop and, when given an x, two gulls that cross it once
 * after their own delays. The loop lives in the sequence's end callback, which starts the next
 * pass on the same node; a gull's sequence has no such callback, so it ends after one crossing.
 */
#include "scene/active/navigateTrade/screens/clouds.hpp"

#include "gamelib/media/effectSprite.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/navigateTrade/screens/seaChart.hpp"
#include "scene/active/navigateTrade/screens/viewPieces.hpp"
#include "tools/gMusic.hpp"

namespace navigateTrade {
namespace {

constexpr int timeFactor = 20;

Millis scaled(int steps) { return Millis(steps * timeFactor); }

// One pass takes 66 s: scaled(300) is 300 * 20 = 6000 ms, then come 48 s and 12 s. It starts and
// ends transparent, so the jump from x 3400 back to 0 is not seen.
void drift(Node group) {
  group.at(0, 0).setAlpha(0);
  Sequence(group)
      .to(group, {.time = scaled(300), .x = 400, .alpha = 1})
      .to(group, {.time = scaled(2400), .x = 2800})
      .to(group, {.time = scaled(600), .x = 3400, .alpha = 0})
      .play([group] { drift(group); });
}

struct Flight {
  ::Point from, to;
  Millis wait;
  bool isMirrored;
};

void fly(Node container, const Flight& flight) {
  const Node gull = container.add(gUI::createEffectSprite({.name = "navigate/seagull", .time = 7000ms}));
  gull.at(flight.from).setXScale(flight.isMirrored ? -1 : 1);
  // Between the wait and the move, so that the sound starts as the gull sets off.
  Sequence(gull)
      .wait(flight.wait)
      .call([] { gMusic::playDub("storySpray"); })
      .to(gull, {.time = 7000ms, .x = flight.to.x, .y = flight.to.y})
      .play();
}

}  // namespace

// Only one set of clouds is drawn; any other number falls back to it.
Node createCloudLayer(int, std::optional<double> seagullX) {
  const Node layer = newGroup();
  drift(layer.add(createPiece("createClouds")));
  if (!seagullX) return layer;
  const Node container = layer.add(newContainer(mapWidth, mapHeight)).setAnchor(0, 0);
  // The gulls' paths are named from the own ship's x.
  const PrefabModule layout = gFabsMgr("active.tradeView.tradeViewFabs");
  // Shifts x alone: with the ship at 500, a named point (-200, 80) becomes (300, 80).
  const auto from = [&layout, x = *seagullX](std::string_view name) {
    const auto point = layout.point(name);
    return ::Point{x + point.x, point.y};
  };
  fly(container, {from("leftGullFrom"), from("leftGullTo"), 1000ms, false});
  fly(container, {from("rightGullFrom"), from("rightGullTo"), 15000ms, true});
  return layer;
}

}  // namespace navigateTrade
