// The parts of a map around its zombies: distance markers, crows, the buff panel, scrolling and the link.
#include "cUI/gColor.hpp"
#include "cUI/tap.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/requests/zombieSiege.hpp"
#include "platform/display/image.hpp"
#include "platform/input/input.hpp"
#include "platform/time/sequence.hpp"
#include "proto/longConnect.hpp"
#include "scene/active/deadRising/screens/zombieMap.hpp"
#include "tools/markup.hpp"
#include "util/text.hpp"

namespace deadRising {
namespace {

// The panel hangs leftwards from the right edge, under the strip.

struct CrowPath {
  // Without a middle point, middleTime and secondFacing go unused.
  Point start;
  std::optional<Point> middle;
  Point end;
  Millis middleTime = 0ms, endTime = 3500ms;
  double firstFacing = 1, secondFacing = 1;
};

// Over the gate, left to right and back.
const CrowPath crowPaths[] = {
    {{-420, -60}, {}, {420, -180}, 0ms, 3500ms},
    {{420, 40}, {}, {-420, -90}, 0ms, 3500ms, -1},
    {{-420, 60}, Point{-40, -40}, {420, 20}, 2000ms, 2500ms},
    {{420, -120}, Point{120, -20}, {-420, -200}, 1400ms, 2500ms, -1},
    {{-420, -150}, Point{200, -100}, {-420, 30}, 3500ms, 2500ms, 1, -1},
};

// One round fades in, flies and fades out, then the play callback starts the next; the null check
// ends the loop once the crow has gone. The first path takes 100 + 3500 + 100 = 3700 ms, the third
// 100 + 2000 + 2500 + 400 = 5000 ms.
void flyAlongPath(Node crow, const CrowPath& path) {
  if (!crow) return;
  crow.at(path.start).setAlpha(0).setXScale(crow.xScale() * path.firstFacing);
  Sequence flight(crow);
  flight.to(crow, {.time = 100ms, .alpha = 1});
  if (path.middle) {
    flight.to(crow, {.time = path.middleTime, .x = path.middle->x, .y = path.middle->y}).call([crow, path] {
      crow.setXScale(crow.xScale() * path.secondFacing);
    });
  }
  flight.to(crow, {.time = path.endTime, .x = path.end.x, .y = path.end.y})
      .to(crow, {.time = path.middle ? 400ms : 100ms, .alpha = 0})
      .play([crow, path] { flyAlongPath(crow, path); });
}

}  // namespace

Node createCrowFlock() {
  const Node flock = newGroup();
  const double scale = mapFabs().number("crowScale");
  for (const CrowPath& path : crowPaths) {
    const Node crow =
        flock.add(gUI::createEffectSprite({.name = "deadRising/crow", .time = 1000ms, .loop = 0}));
    // Has to come before the flight, whose facing factor multiplies the current x scale; set
    // afterwards, it would wipe out the mirroring.
    crow.setScale(scale);
    flyAlongPath(crow, path);
  }
  return flock;
}

void ZombieMap::drawDistanceMarkers() const {
  const Node map = root["_gImgBg"];
  const double x = mapFabs().number("distanceMarkerX");
  for (const Marker& marker : distanceMarkers(side_)) {
    map.add(newImage(mapFabs().picture("distanceMarker"))).at(x, -marker.height);
    map.add(newText(concat(marker.li, "里"), {.size = 20, .color = gColor::exact(0xFFF9D7)}))
        .at(x, -marker.height);
  }
}

int ZombieMap::buffZombies(int slot) const { return state().counts.buffZombies[size_t(slot) - 1]; }

// The panel and its pieces bind apart; the map updates them as its counts and buffs change.
void ZombieMap::bindBuffPanel() const {
  // Each buff line copies its cap once, here, while counts and buffs are read again at every
  // update. A changed cap shows only after binding again.
  const Prefab panel = root.piece("_gBuff");
  cui::Bindings shown;
  const auto& caps = model().deadViewInfo.other.buffCaps;
  for (int slot = 1; slot <= buffCount; ++slot) {
    shown.emplace_back(concat("hasCounter", slot), [this, slot] { return buffZombies(slot) > 0; });
    panel.piece(concat("_gBuffZombieInfo/g", slot)).bind({{"count", [this, slot] {
                                                             return buffZombies(slot);
                                                           }}});
    panel.piece(concat("_gBuffInfo/gDown", slot)).bind({{"line", [this, slot, cap = caps[size_t(slot) - 1]] {
                                                           return buffLine(Buff(slot),
                                                                           buffOf(state().buffs, Buff(slot)),
                                                                           cap);
                                                         }}});
  }
  panel.bind(std::move(shown));
}

// Counters are packed to the front: if only slots 2 and 4 hold zombies, they take buffCounterX[0]
// and buffCounterX[1], and the strip is placed for two. The buff lines are updated for every slot,
// before the empty ones are skipped.
void ZombieMap::refreshBuffPanel() {
  const Prefab panel = root.piece("_gBuff");
  const Node strip = panel["_gBuffZombieInfo"];
  panel.update();
  int shown = 0;
  for (int slot = 1; slot <= buffCount; ++slot) {
    const Prefab counter = panel.piece(concat("_gBuffZombieInfo/g", slot));
    panel.piece(concat("_gBuffInfo/gDown", slot)).update();
    if (buffZombies(slot) <= 0) continue;
    counter.update();
    counter.setX(buffCounterX[size_t(shown++)]);
    const int kind = buffKind(model().deadViewInfo, Buff(slot));
    counter.f("img").as<Image>().setPicture(mapFabs().picture("buffZombie", {{"kind", kind}}));
    gFunc::setTap(counter, [this, kind] { jumpToKind(kind); }, 1, 1);
  }
  root["_gBuff"].setVisible(shown > 0);
  if (shown > 0) strip.setX(buffStripX(shown));
}

void ZombieMap::hookBuffArrows() const {
  const Node panel = root["_gBuff/_gBuffInfo"], down = root["_gBuff/_imgBuffDown"],
             up = root["_gBuff/_imgBuffUp"];
  panel.setMask("assets/newImage/common/other/mask.png")
      .setMaskPose({.x = mapFabs().number("buffMaskX"), .y = mapFabs().number("buffMaskFolded")});
  // The tapped arrow hides at once and the other shows only when the 400 ms move ends, so neither
  // can be tapped while the mask is on its way.
  gUI::onClick(down, [panel, down, up] {
    down.hide();
    panel.to({.time = 400ms, .maskY = mapFabs().number("buffMaskOpen"), .onComplete = [up] { up.show(); }});
  });
  gUI::onClick(up, [panel, down, up] {
    up.hide();
    panel.to(
        {.time = 400ms, .maskY = mapFabs().number("buffMaskFolded"), .onComplete = [down] { down.show(); }});
  });
}

// Does nothing when no zombie of the kind is found or it has no sprite. Otherwise the map slides
// by the sprite's distance from _MH: at offset 1800, a sprite 600 beyond it asks for 1200, which
// is raised to 1334. std::clamp needs jumpCeiling to be no lower than that.
void ZombieMap::jumpToKind(int kind) {
  const std::optional<int64_t> id = model().march().nearOfKind(state().zombies, kind);
  const auto found = id ? sprites_.find(*id) : sprites_.end();
  if (found == sprites_.end()) return;
  const double spriteY = mapView_.y() + track_.y() + found->second.root.y();
  slideTo(std::clamp(offset() - (spriteY - _MH), 1334.0, jumpCeiling), 400ms);
}

// Touches only feed drag_; the frame handler is what moves the map, within the range of its side.
// Old listeners are cleared first so that attaching again doesn't handle a touch twice.
void ZombieMap::attachDrag(Node surface) {
  surface_ = surface;
  surface.clearListeners();
  surface.onTouch([this](const Touch& touch) { return onTouch(touch); });
  root.onFrame([this](Millis) { mapView_.setY(drag_.frame(offset(), offsetRange(side_))); });
}

bool ZombieMap::onTouch(const Touch& touch) {
  const int64_t ms = touch.time.count();
  switch (touch.phase) {
    case Touch::Phase::began:
      drag_.began(touch.position.y, ms);
      input::setFocus(surface_);
      break;
    case Touch::Phase::moved: drag_.moved(touch.position.y); break;
    default: drag_.ended(touch.position.y, ms); input::setFocus({});
  }
  return true;
}

void ZombieMap::joinMapLink(Fn<void(const Value&)> handler) {
  const DeadRisingViewModel& data = model();
  if (!data.deadViewInfo.other.isPushMode()) return;
  const PlayerKey gate = camp();
  // The handler is registered only on the answer to the join, and not if the map has gone by then.
  gReqLong::reqJoinZombieMap(
      {data.activeType, data.areaID, gate.area, gate.userID},
      root.whileAlive([root = root, handler] { longConnect::Long_PushDeadRisingFunc(root, handler); }));
}

void ZombieMap::leaveMapLink(std::optional<PlayerKey> forced, bool keepsHandler) const {
  const DeadRisingViewModel& data = model();
  if (!data.deadViewInfo.other.isPushMode()) return;
  const PlayerKey gate = forced.value_or(camp());
  gReqLong::reqQuitZombieMap({data.activeType, data.areaID, gate.area, gate.userID});
  // An empty handler replaces the one set on joining. A caller that stays on its own map passes
  // keepsHandler, or it would lose its pushes too.
  if (!keepsHandler) longConnect::Long_PushDeadRisingFunc(root, {});
}

void ZombieMap::applyMapPush(const Value& push, const Callback& gameOver) {
  const PlayerKey from{push["GroupID"].integer(), push["GroupAreaType"].integer()};
  const PlayerKey own = camp();
  const bool isOwnCamp = from.area == own.area && (model().isServerCamps || from.userID == own.userID);
  // With server camps the area alone decides, so two keys of area 3 match even when their userID
  // differs; otherwise both must match. A push from another camp's map makes the client quit that
  // map and keep listening to its own.
  if (!isOwnCamp) return leaveMapLink(from, true);
  const int status = push["NpcStatus"].asInt();
  if (status == 5) {
    const auto fallen = [this, gameOver] {
      refreshGateView();
      checkGateFallen(gameOver);
    };
    // The attack side records the fall in the model itself and refreshes at once. The defend side
    // asks for the ranks first, so its gate view and fall check wait for the answer.
    if (side_ == Side::attack) {
      model().enemyGateFell();
      return fallen();
    }
    model().reqStripRanks(root.whileAlive(fallen));
    return;
  }
  const std::optional<Diff> diff = model().LongConnectHandleZombie(push, side_);
  if (!diff) return;
  applyZombieDiff(*diff);
  // Status 3 still changes the zombies drawn above, but leaves the counts and countdown marks as
  // they are.
  if (status == 3) return;
  onCountsChanged();
  markCountdownZombies();
}

}  // namespace deadRising
