#include "scene/active/navigateTrade/screens/clouds.hpp"

#include "gamelib/media/effectSprite.hpp"
#include "platform/time/sequence.hpp"
#include "scene/active/navigateTrade/screens/seaChart.hpp"
#include "scene/active/navigateTrade/screens/viewPieces.hpp"
#include "tools/gMusic.hpp"

namespace navigateTrade {
namespace {

constexpr double centreY = 667, screenHalf = 375;
constexpr int timeFactor = 20;

struct Cloud {
  double x, y;
};
constexpr Cloud clouds[] = {
    {275, centreY - 300}, {875, centreY + 230}, {1500, centreY + 50}, {2000, centreY - 270}};

Millis scaled(int steps) { return Millis(steps * timeFactor); }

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
  const Node group = layer.add(newGroup());
  for (int i = 1; const Cloud& cloud : clouds) {
    group.add(newImage(art("other/cloud_", i++, ".png"))).setAnchor(0, 0.5).at(cloud.x, cloud.y);
  }
  drift(group);
  if (!seagullX) return layer;
  const Node container = layer.add(newContainer(mapWidth, mapHeight)).setAnchor(0, 0);
  const double x = *seagullX;
  fly(container, {{x - screenHalf, 467}, {x, 167}, 1000ms, false});
  fly(container, {{x + screenHalf, 567}, {x, 267}, 15000ms, true});
  return layer;
}

}  // namespace navigateTrade
