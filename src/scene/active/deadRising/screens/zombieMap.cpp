/*
 * Draws one siege map for either side and keeps it in step with the map state in the model.
 * Sprites are kept by zombie id: placeZombieSprites makes the first set, marchZombieSprites moves
 * them, and applyZombieDiff adds, updates and drops them as rows change. The methods read the
 * state and do not fetch it, so the model must be up to date before they are called. The side
 * picks the direction of the gate's effects, the drawing order, the fallen panel and whether a
 * zombie can be tapped.
 */
#include "scene/active/deadRising/screens/zombieMap.hpp"

#include "cUI/cui.hpp"
#include "cUI/gColor.hpp"
#include "cUI/tap.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"
#include "util/text.hpp"

namespace deadRising {
namespace {

constexpr Millis effectCycle = 1800ms;

Node effect(const char* name, double scale, bool isAdditive, int loop) {
  return gUI::createEffectSprite({.name = concat("deadRising/", name), .time = effectCycle, .loop = loop})
      .setScale(scale)
      .setAdditive(isAdditive);
}

}  // namespace

ZombieMap::ZombieMap(Siege& siege, Side side, Prefab root)
    : root(root), siege_(siege), side_(side), mapView_(root["_gMapView"]), track_(root["_gZombie"]) {
  track_.setY(-mapFabs().number(side == Side::defend ? "defendTrackStart" : "attackTrackStart"));
  hookBuffArrows();
  bindBuffPanel();
}

PlayerKey ZombieMap::camp() const {
  return side_ == Side::defend ? model().ownCamp() : model().attackView.camp;
}

// try_emplace builds a sprite only for an id not yet on the map; a repeated id keeps its node and
// its tap handler and just takes the new row. This makes it harmless to add a zombie twice.
void ZombieMap::addSprite(const Zombie& row, bool isNew) {
  auto [at, isAdded] = sprites_.try_emplace(row.id, row, side_, model());
  ZombieSprite& sprite = at->second;
  if (isAdded) {
    track_.add(sprite.root);
    // Newcomers go behind the zombies already walking, which keeps the farthest-first order that
    // placeZombieSprites set up.
    if (isNew && side_ == Side::defend) sprite.root.toBack();
    if (side_ == Side::defend) {
      const int64_t id = row.id;
      // The tap looks the sprite up by id instead of holding a reference: the sprite may have been
      // erased by then, and if it is still there, its data is the latest row and not the one it
      // was made from.
      gFunc::setTap(sprite.root["_gImgZombie"], [this, id] {
        gMusic::playEffect("button");
        const auto found = sprites_.find(id);
        if (found != sprites_.end()) onZombieTap(found->second.data);
      });
    }
  }
  sprite.data = row;
  sprite.initZombie();
  if (isNew) sprite.showThrowEffect();
}

void ZombieMap::placeZombieSprites() {
  const March::Order order = side_ == Side::defend ? March::Order::farthest : March::Order::nearest;
  for (const Zombie& row : model().march().sorted(state().zombies, order, buffOf(state().buffs, Buff::hp)))
    addSprite(row, false);
}

void ZombieMap::markCountdownZombies() {
  // The marks are cleared first, so a zombie that no longer leads loses its countdown.
  for (auto& [id, sprite] : sprites_) sprite.isShowTime = false;
  for (const int64_t id : model().march().leaders(state().zombies)) {
    const auto found = sprites_.find(id);
    if (found != sprites_.end()) found->second.isShowTime = true;
  }
}

// The time is read once, so all sprites step to the same moment. Arrived rows are copied out and
// their sprites left in place, because erasing inside the loop would break the iteration, and the
// copies stay valid if the caller drops the sprites afterwards.
Zombies ZombieMap::marchZombieSprites() {
  const int64_t now = timelib::getCurTime();
  Zombies arrived;
  for (auto& [id, sprite] : sprites_) {
    if (const Zombie* row = sprite.step(now)) arrived.push_back(*row);
  }
  return arrived;
}

void ZombieMap::applyZombieDiff(const Diff& diff) {
  for (const Zombie& row : diff.kept) {
    const auto found = sprites_.find(row.id);
    if (found != sprites_.end()) found->second.refreshData(row);
  }
  for (const Zombie& row : diff.removed) {
    const auto found = sprites_.find(row.id);
    if (found == sprites_.end()) continue;
    // The node leaves the track before the entry goes, since erase() ends the life of the sprite
    // that holds it.
    found->second.root.removeSelf();
    sprites_.erase(found);
  }
  // Going backwards matters on the defend map, where each newcomer is sent to the back: with A and
  // B added, B goes behind the others and then A behind B, so the first row ends up rearmost.
  for (auto row = diff.added.rbegin(); row != diff.added.rend(); ++row) addSprite(*row, true);
}

// Copies the sprite's own row and changes just the HP, so whatever else differs in the state waits
// for the next diff. Sprites with unchanged HP are not refreshed.
void ZombieMap::takeRowsHP() {
  for (const Zombie& row : state().zombies) {
    const auto found = sprites_.find(row.id);
    if (found == sprites_.end() || found->second.data.hp == row.hp) continue;
    Zombie shown = found->second.data;
    shown.hp = row.hp;
    found->second.refreshData(shown);
  }
}

void ZombieMap::removeAllSprites() {
  for (auto& [id, sprite] : sprites_) sprite.root.removeSelf();
  sprites_.clear();
}

void ZombieMap::refreshGateView() {
  const int64_t hp = state().gateHP;
  // drawnHP_ is empty until the first drawing, so even a gate that starts at 0 is drawn once;
  // after that an unchanged HP costs nothing.
  if (drawnHP_ == hp) return;
  drawnHP_ = hp;
  const Node house = root["_gImgHouse"];
  const Node picture = house.f("gImg"), effects = house.f("gEffect");
  picture.removeChildren();
  effects.removeChildren();
  const GatePicture gate = model().getDoorImgPathBgHp(hp, side_);
  picture.add(newImage(gate.path)).setAnchor(0.5, side_ == Side::defend ? 1 : 0);
  const double flip = side_ == Side::defend ? 1 : -1;
  // State 1 gets four fires spread evenly about the middle: the factors are -1.5, -0.5, 0.5 and
  // 1.5, so a gap of 40 puts them at -60, -20, 20 and 60. Any other state gets a single smoke.
  if (gate.state == 1) {
    for (int i = 0; i < 4; ++i)
      effects.add(effect("fire", 1, false, 0))
          .at((i - 1.5) * mapFabs().number("gateFireGap"),
              mapFabs().number("gateFireY") * flip + picture.y());
  } else {
    effects.add(effect("smoke", 2, false, 0)).at(0, mapFabs().number("gateSmokeY") * flip + picture.y());
  }
  const int64_t full = model().deadViewInfo.other.fullGateHP;
  root.progress("_prgHp").setRatio(double(hp), double(full));
  root["_txtDoorHp"].setText(concat("城门血量：", hp, "/", full));
}

bool ZombieMap::checkGateFallen(const Callback& stop) {
  if (state().gateHP > 0) return false;
  stop();
  const Node holder = root["_gFinish"];
  // The holder is emptied first, so another call on a fallen gate replaces the panel instead of
  // stacking a second one.
  holder.removeChildren();
  // An enemy's dim lets taps through, so that the prop slots still answer that the camp is out; the own
  // map's takes them, for nothing under it works for a camp that is out.
  if (side_ == Side::defend) {
    cui::newMaskLayer(holder, 0.4);
  } else {
    holder.add(newRect(_W, _H)).at(_W / 2, _H / 2).setFillColor(gColor::black).setAlpha(0.4);
  }
  animations::popIn(holder.add(createGateFallenPanel()).at(_W / 2, _H / 2));
  return true;
}

Node ZombieMap::createGateFallenPanel() const {
  if (side_ == Side::attack) return mapFabs().create("createEliminatedView");
  const DeadRisingViewModel& data = model();
  const PrefabModule fabs = mapFabs();
  const Prefab panel = fabs.create(
      "createFinishView",
      Value{{"campKind", data.isServerCamps ? "区服" : "联盟"}, {"campRank", data.myInfo.camp.text()}});
  // Centred after the panel has its text, because the width of the rank line decides where the
  // pictures on both sides go.
  layout::centerInX(0, fabs.number("finishTitleGap"),
                    {panel["_imgLeft"], panel["_txtRes"], panel["_imgRight"]});
  return panel;
}

void ZombieMap::applyMapSync(const std::optional<Diff>& diff, const Callback& gameOver) {
  if (!diff) return;
  refreshGateView();
  if (side_ == Side::defend) refreshBuffPanel();
  // A fallen gate ends the sync here: the gate is already redrawn at its last HP, and the sprites
  // stay as they were behind the panel.
  if (checkGateFallen(gameOver)) return;
  applyZombieDiff(*diff);
  // Comes last, since a leader may be one of the zombies just added and could not be marked before
  // its sprite exists.
  markCountdownZombies();
}

void ZombieMap::playGateCrashEffect() const {
  const Node house = root["_gImgHouse"];
  const double flip = side_ == Side::defend ? 1 : -1;
  // The puff shares its holder with the lasting fire and smoke, so a later redraw in
  // refreshGateView removes it too.
  house.f("gEffect").add(effect("crashSmoke", 2, true, 1)).at(0, mapFabs().number("gateSmokeY") * flip);
  animations::shake200ms(house);
}

void ZombieMap::slideTo(double offset, Millis time, Callback done) {
  // Inside the map, so that a map closed mid-slide takes its block with it.
  const Node block = cui::newMaskLayer(root, 0.01);
  // A fling still running would move the map against the slide, so it is stopped first.
  drag_.stop();
  mapView_.to({.time = time, .y = offset, .onComplete = [block, done] {
                 block.removeSelf();
                 done();
               }});
}

}  // namespace deadRising
