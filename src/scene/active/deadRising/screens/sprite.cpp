/*
 * Draws one zombie and walks it along its map's track. The constructor builds the figure and the
 * bindings; initZombie then places it and, through refreshData, sets its speed and full hit
 * points. It has to run before step, which would otherwise move by a speed of 0. The side chosen
 * at construction decides the picture, the direction of the walk and which map's buffs apply.
 */
#include "scene/active/deadRising/screens/sprite.hpp"

#include "gamelib/media/effectSprite.hpp"
#include "model/userModel.hpp"
#include "platform/display/image.hpp"
#include "scene/active/deadRising/rules/mapRules.hpp"
#include "scene/active/deadRising/screens/siege.hpp"
#include "tools/animations.hpp"
#include "tools/layout.hpp"
#include "tools/timelib.hpp"
#include "util/mathlib.hpp"
#include "util/rng.hpp"
#include "util/text.hpp"

namespace deadRising {
namespace {

constexpr Millis effectCycle = 1800ms;

Node effect(const char* name, double scale, bool isAdditive, int loop = 1) {
  const Node sprite =
      gUI::createEffectSprite({.name = concat("deadRising/", name), .time = effectCycle, .loop = loop});
  return sprite.setScale(scale).setAdditive(isAdditive);
}

// The own map sees the zombies come, an enemy's sees their backs.
std::string picture(int kind, Side side) {
  return mapFabs().picture("zombieFigure",
                           {{"facing", side == Side::defend ? "full" : "fullback"}, {"kind", kind}});
}

}  // namespace

ZombieSprite::ZombieSprite(const Zombie& row, Side side, const DeadRisingViewModel& model)
    : root(mapFabs().create("createZombie")), data(row), side_(side), model_(model) {
  // Kinds 3, 4 and 5 take indexes 0, 1 and 2, and lower kinds get no aura. kindCount must not
  // exceed the last of these without another entry here.
  static constexpr std::array<const char*, 3> auras{"red", "blue", "green"};
  if (row.kind >= 3 && row.kind <= kindCount)
    root["_gEffect"]
        .add(effect(auras[size_t(row.kind) - 3], 2, true, 0))
        .at(0, -mapFabs().number("zombieAuraHeight"));
  const Node figure = root["_gImgZombie"];
  figure.add(newImage(picture(row.kind, side))).setAnchor(0.5, 1).toBack();
  animations::bounce(figure, {.distance = 20, .scale = 1.05, .time = 400ms});
  const PlayerData& player = userModel::data();
  // Ownership is marked on the attacked map alone, and needs both user ID and area to match.
  const bool isMine = side == Side::attack && row.putBy == PlayerKey{player.userID, model.areaType};
  // The own-dispatch badge sits above the head, which is higher on the larger kinds.
  if (isMine && row.kind >= 1 && row.kind <= kindCount)
    root["_imgMy"].at(mapFabs().point(concat("zombieBadgeAt", row.kind)));
  root.bind(
      {{"isMine", [isMine] { return isMine; }},
       {"hasBuffs", [this] { return hasBuff(Buff::hp) || hasBuff(Buff::speed) || hasBuff(Buff::damage); }},
       {"hasBuff1", [this] { return hasBuff(Buff::hp); }},
       {"hasBuff2", [this] { return hasBuff(Buff::speed); }},
       {"hasBuff3", [this] { return hasBuff(Buff::damage); }},
       {"isShowTime", [this] { return isShowTime; }},
       {"arrivalTime", [this] { return timelib::format(left_); }}});
}

bool ZombieSprite::hasBuff(Buff slot) const { return buffOf(buffs(), slot) > 0; }

const BuffTable& ZombieSprite::buffs() const {
  return side_ == Side::defend ? model_.defendMap.buffs : model_.attackView.map.buffs;
}

// The sideways place is random within the spread, so zombies with the same arrival don't cover
// each other exactly. The place along the track comes from the arrival time.
void ZombieSprite::initZombie() {
  const March march = model_.march();
  const double ratio = model_.deadViewInfo.pointsPerDistance();
  const int spread = int(mapFabs().number("zombieSpread"));
  root.at(double(rng::between(-spread, spread)),
          trackY(march.distanceFromStart(data, buffs()), ratio, side_));
  isShowTime = false;
  refreshData(data);
}

void ZombieSprite::refreshData(const Zombie& row) {
  data = row;
  const ZombieKind& kind = model_.deadViewInfo.kind(row.kind);
  // Buffs are percentages: a speed of 5 with a buff of 20 gives 6. Hit points below are raised in
  // the same way.
  curSpeed_ = kind.speed * (1 + buffOf(buffs(), Buff::speed) / 100);
  maxHP_ = double(kind.baseHP) * (1 + buffOf(buffs(), Buff::hp) / 100);
  root.progress("_prgHp").setRatio(row.hp, maxHP_);
  root.update();
  centerBuffIcons();
}

// Hidden icons are left out, so the remaining ones close up around the middle instead of leaving
// holes.
void ZombieSprite::centerBuffIcons() const {
  const Node row = root["_gBuff"];
  std::vector<Node> shown;
  for (int slot = 1; slot <= buffCount; ++slot) {
    if (hasBuff(Buff(slot))) shown.push_back(row.f(concat("img", slot)));
  }
  if (!shown.empty()) layout::centerInX(0, mapFabs().number("zombieBuffGap"), shown);
}

void ZombieSprite::showThrowEffect() const {
  root["_gAll"].setAlpha(0).to({.time = 1000ms, .alpha = 1});
  root["_gEffect"].add(effect("zombieSmoke", 1, true)).at(mapFabs().point("zombieSmokeAt"));
  root["_gEffect"].add(effect("zombieLight", 1, true)).at(mapFabs().point("zombieLightAt"));
  const Node row = root["_gBuff"];
  for (int slot = 1; slot <= buffCount; ++slot) {
    const Node icon = row.f(concat("img", slot));
    // Visibility is set by the bindings, so the sprite must have been updated before the effect is
    // shown.
    if (!icon.isVisible()) continue;
    // An icon's place is relative to its row, so the row's own offset is added: 10 in a row at -40
    // gives -30.
    root["_gEffect"].add(effect("zombieLight2", 1, true)).at(icon.x() + row.x(), icon.y() + row.y());
  }
}

// Call it once a second, as the speed is per second. With an arrival of 100 it returns null at 100
// and the row at 101. The pointer leads into this sprite, so it must not be used after the sprite
// is removed.
const Zombie* ZombieSprite::step(int64_t now) {
  const double ratio = model_.deadViewInfo.pointsPerDistance();
  root.moveBy(0, curSpeed_ * ratio * direction(side_));
  const int64_t left = mathlib::subtracted(data.arrival, now);  // the arrival comes from a push
  if (left >= 0) {
    left_ = left;
    root.update();
    return nullptr;
  }
  return &data;
}

}  // namespace deadRising
