/*
 * Draws a slot's fighter and animates each step, calling back when the slot may go on. `role_`
 * carries the portrait, the bar, the streak badge and the effects and moves as one, while speech
 * bubbles, the hit and the shake belong to the screen. `shownBlood_` is the number on the bar and
 * is kept apart from the slot's record: bonuses and plans change the drawing alone, and the duel
 * is reckoned in `Slot`. The war needs a model here, since the bonus and the plans read it
 * directly.
 */
#include "scene/shared/allianceFight/slotFigure.hpp"

#include <cmath>

#include "cUI/gColor.hpp"
#include "data/serverData.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "gamelib/portraits/servantPortraits.hpp"
#include "model/servant.hpp"
#include "model/servantTexts.hpp"
#include "model/skin.hpp"
#include "platform/time/sequence.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "util/mathlib.hpp"
#include "util/numlib.hpp"
#include "util/text.hpp"

namespace allianceFight {
namespace {

constexpr Millis rollTime = 700ms, underBarTime = 500ms;
const PrefabModule fabs{"shared.allianceFight.playbackFabs"};

}  // namespace

// The role node owns the figure, so removing the slot group's children ends the figure too. The
// slot must drop its pointer together with them.
SlotFigure& SlotFigure::make(Slot& slot, Node screen) {
  const Node role = slot.group.add(newGroup());
  return role.own<SlotFigure>(slot, screen, role);
}

SlotFigure::SlotFigure(Slot& slot, Node screen, Node role) : slot_(slot), screen_(screen), role_(role) {
  const allianceFight::FighterRecord& fighter = slot.fighter;
  role_.insertWithTag("gCombo", newGroup());
  // Added before the portrait, so that effects placed in this group lie behind the servant.
  behind_ = role_.add(newGroup());
  scale_ = isTall() ? 0.6 : 0.7;
  portrait_ = role_.add(servantModel::createFullBody(fighter.servantID, fighter.skinID)).setScale(scale_);
  const double height = portrait_.height();
  if (height >= 520) portrait_.setY(isTall() ? -8 : -18);
  const Prefab plate = role_.add(
      fabs.create(slot.isLeft() ? "createBarLeft" : "createBarRight", {{"name", fighter.nickName}}));
  plate.setY(0.4 * height);
  bar_ = plate.piece("_gBar");
  // The bar opens at the blood before the position bonus, which `changeAlliance` then adds in
  // view.
  shownBlood_ = fighter.initBlood;
  bar_.label("_txtProgressValue").setText(numlib::YW(static_cast<double>(shownBlood_)));
  animations::upDownAction(bar_["_gAttach"]);
  // Set last, because the height depends on the portrait and the plate added above.
  role_.setY(role_.height() / 2 + 490);
}

bool SlotFigure::isTall() const { return slot_.fighter.servantID == 47 && slot_.fighter.skinID == 70; }

// A skin decides for itself; skin 0 means none is worn, and the servant's own table row decides.
bool SlotFigure::isBone() const {
  const allianceFight::FighterRecord& fighter = slot_.fighter;
  if (fighter.skinID != 0) return Skin::of(fighter.skinID).isBone;
  return ServantConfig::from(serverData::table("servants")[fighter.servantID]).isBone;
}

// Example for the left side: a width of 400 gives 200, or 150 for a bone or tall figure, while a
// width of 500 gives 175 whatever the figure, as the wide case overwrites the shift. On the right
// the same three are `_W` - 200, `_W` - 150 and `_W` - 160.
double SlotFigure::homeX() const {
  const double width = role_.width();
  double x = 0.5 * width;
  if (isBone() || isTall()) x -= 50;
  if (width >= 490) x = 0.35 * width;
  if (slot_.isLeft()) return x;
  if (width >= 490) return _W - 0.32 * width;
  return _W - (isBone() || isTall() ? 0.5 * width - 50 : 0.5 * width);
}

void SlotFigure::enter(Callback done) {
  const double width = role_.width();
  const double target = homeX();
  // An ambush servant grows on the spot, and its `done` follows the flash directly, without the
  // bonus roll of `changeAlliance`.
  if (slot_.fighter.isAmbush) {
    const double place = (isBone() ? 0.32 : 0.5) * width;
    role_.setX(slot_.isLeft() ? place : _W - place).setScale(0.01);
    role_.to({.time = 300ms, .x = target, .scale = 1, .onComplete = [this, done] {
                // A second copy of the portrait swells to 1.3 while fading to 0.2, then goes away
                // before the next step starts.
                const Node flash =
                    role_.add(servantModel::createFullBody(slot_.fighter.servantID, slot_.fighter.skinID));
                flash.at(portrait_.position()).setScale(slot_.isLeft() ? 0.8 : 0.68);
                gMusic::playEffect("miracle");
                flash.to({.time = 200ms, .scale = 1.3, .alpha = 0.2, .onComplete = [flash, done] {
                            flash.removeSelf();
                            done();
                          }});
              }});
    return;
  }
  role_.setX(slot_.isLeft() ? -width : _W + width);
  role_.to({.time = 500ms, .x = target, .onComplete = [this, done] { changeAlliance(done); }});
}

// The bonus is in per cent of the blood shown: 10 from the position and 5 from `buffAdd` on 2000
// give 300, and the number rolls to 2300. Without a gain the step ends at once.
void SlotFigure::changeAlliance(Callback done) {
  const allianceFight::FighterRecord& fighter = slot_.fighter;
  const double bonus =
      slot_.war.model->getAllianceAdd(fighter.allianceLV, fighter.positionID) + fighter.buffAdd;
  const double gain = bonus / 100 * static_cast<double>(shownBlood_);
  if (gain <= 0) return done();
  rollTo(mathlib::added(shownBlood_, mathlib::wholeOf(gain)), rollTime);
  animations::zoomObject(bar_["_txtProgressValue"]);
  role_.after(rollTime, done);
}

// `shownBlood_` takes the target as soon as the roll starts, so `getCurBlood` and a following roll
// reckon with the final value and not with a number caught halfway.
void SlotFigure::rollTo(int64_t value, Millis time) {
  const Node number = bar_["_txtProgressValue"];
  animations::changeValue(
      number, {.fromValue = shownBlood_, .toValue = value, .time = time, .onChange = [number](int64_t shown) {
                 number.setText(numlib::YW(static_cast<double>(shown)));
               }});
  shownBlood_ = value;
}

// The bar shows a share of `maxBlood`: 300 of 1200 sets 25, and a maximum of 0 sets an empty bar.
// The main bar jumps and the under bar trails it. `done` hangs on the under bar's 500 ms, so the
// next step can begin while the number is still rolling for 700 ms.
void SlotFigure::animationsBoold(int64_t value, Callback done) {
  rollTo(value, rollTime);
  const int64_t full = slot_.fighter.maxBlood;
  const double share = full > 0 ? 100.0 * static_cast<double>(value) / static_cast<double>(full) : 0;
  bar_.progress("_barMain").setValue(share);
  bar_.progress("_barUnder").setAnimationValue(share, done, underBarTime);
}

// The old badge goes first, so a plan value of 0 leaves none. The sign picks the picture for a
// loss or a gain.
void SlotFigure::showPlanBlood(int planID) {
  const Node attach = bar_["_gAttach"];
  attach.removeChildren();
  const double value = slot_.war.model->planConfig()[planID].value;
  if (value == 0) return;
  attach.add(fabs.create(value < 0 ? "createPlanDown" : "createPlanUp", {{"value", value}}));
  animations::zoomObject(bar_["_txtProgressValue"]);
}

void SlotFigure::showComboCount(int n) {
  const Node combo = role_.f("gCombo");
  combo.removeChildren();
  if (n <= 0) return;
  const Prefab badge = combo.add(fabs.create(slot_.isLeft() ? "createComboLeft" : "createComboRight"));
  badge.setY(fabs.number("comboY"));
  const Node digits = gUI::createNumImg({.num = n, .imgType = 20, .parent = badge["_gNum"]});
  // Anchored at the right edge, so a number with more digits grows to the left.
  digits.setAnchor(1, 0.5);
}

void SlotFigure::showCombo() { role_.f("gCombo").show(); }

void SlotFigure::speak(Callback done) {
  const int plan = slot_.planID();
  const Value words{{"planName", slot_.war.model->planConfig()[plan].name},
                    {"shout", servantModel::getPlanChat(plan)}};
  const Prefab bubble = screen_.add(fabs.create("createSpeech", words));
  bubble.at(fabs.point(slot_.isLeft() ? "leftSpeechAt" : "rightSpeechAt"));
  if (slot_.isLeft()) bubble["_imgChat"].setXScale(-1);
  // The ring sits in the role and moves with the figure, unlike the bubble on the screen.
  const Prefab ring = role_.add(fabs.create("createPlanRing"));
  ring.at(portrait_.x(), portrait_.y() + fabs.number("ringDrop"));
  ring.image("_imgPlan").setPicture(fabs.picture("planArt", {{"plan", plan}}));
  animations::circle(ring["_imgRing"]);
  animations::breathingScale(ring["_imgPlan"]);
  // After the pop-in both stay for 1000 ms and fade for 200 ms. The bubble then waits another 500
  // ms, so `done` comes 1700 ms after the pop-in.
  animations::popIn(
      bubble, {.onComplete = [bubble, ring, done] {
        ring.to({.time = 200ms, .delay = 1000ms, .alpha = 0, .onComplete = [ring] { ring.removeSelf(); }});
        Sequence(bubble)
            .wait(1000ms)
            .to(bubble, {.time = 200ms, .alpha = 0})
            .wait(500ms)
            .play([bubble, done] {
              bubble.removeSelf();
              done();
            });
      }});
}

void SlotFigure::createSpecialEffect() {
  const int plan = slot_.planID();
  const allianceFight::PlanSlot& card = slot_.war.model->planConfig()[plan];
  if (plan == 1 || card.spriteName.empty()) return;
  // Plan 4 works on the opponent, so its effect is drawn on the enemy's figure when there is one.
  SlotFigure* owner = this;
  if (plan == 4 && slot_.enemyPosition->figure()) owner = slot_.enemyPosition->figure();
  // Fades a sprite in over 300 ms at the owner's portrait. The scale is multiplied by 3: plan 3
  // passes 1.5 and is drawn at 4.5.
  const auto effect = [&](Node layer, double scale, double alpha) {
    const Node sprite = layer.add(gUI::createEffectSprite(
        {.name = card.spriteName, .time = plan == 3 ? 1500ms : 1000ms, .loop = 0, .noRemove = true}));
    sprite.at(owner->portrait_.position()).setScale(3 * scale).setAlpha(0);
    sprite.to({.time = 300ms, .alpha = alpha});
    return sprite;
  };
  switch (plan) {
    case 2: effect(owner->role_, 1, 0.4).moveBy(0, -50); break;
    case 3: effect(owner->behind_, 1.5, 0.5).moveBy(20, -110); break;
    // Two copies lie on top of each other, a faint one and a full one.
    case 7:
      effect(owner->behind_, 1.5 * 1.2, 0.3);
      effect(owner->behind_, 1.5 * 1.2, 1);
      break;
    case 8: effect(owner->behind_, 0.9, 1).setRotation(-90).moveBy(0, -50); break;
    default: effect(owner->role_, 1, plan == 4 ? 0.5 : 1);
  }
}

void SlotFigure::usePlan(Slot& enemy, Callback done) {
  const int plan = slot_.planID();
  gMusic::playEffect("miracle");
  speak(role_.whileAlive([this, &enemy, plan, done] {
    createSpecialEffect();
    SlotFigure* target = enemy.figure();
    if (plan == 4 && target) {
      // The value is a percentage of the enemy's `initBlood`, rounded down: -20 on 1001 is -200.2
      // and becomes -201, so a bar showing 1001 drops to 800. The floor of 1 keeps a plan from
      // showing a fighter as beaten before the duel.
      const double value = slot_.war.model->planConfig()[4].value;
      const int64_t change =
          mathlib::wholeOf(std::floor(value / 100 * static_cast<double>(enemy.fighter.initBlood)));
      target->animationsBoold(std::max<int64_t>(mathlib::added(target->getCurBlood(), change), 1), {});
      target->showPlanBlood(4);
      target->portrait_.setTint(Color{133 / 255.0, 25 / 255.0, 140 / 255.0});
      // The wait equals `rollTime`, so the enemy's number has come to rest and its tint is gone
      // before the next step.
      role_.after(700ms, [target, done] {
        target->portrait_.setTint(Color::white());
        done();
      });
      return;
    }
    animationsBoold(slot_.isLeft() ? slot_.fighter.maxBlood : slot_.fighter.curBlood, {});
    showPlanBlood(plan);
    role_.after(700ms, done);
  }));
}

// Both figures run this together and meet after 500 + 200 + 300 = 1000 ms. Scale and home are
// noted before the first movement, as the winner has to return to them.
void SlotFigure::clash(Callback atHit) {
  const Node combo = role_.f("gCombo");
  combo.hide();
  const double scale = role_.xScale();
  const Point home = role_.position();
  // The centre is given in screen coordinates, but the role moves within its parent, so the point
  // is converted.
  const Point centre = role_.parent().contentToLocal({_MW, 600});
  Sequence(role_)
      .to(role_, {.time = 500ms, .scale = scale + 0.1})
      .wait(200ms)
      .to(role_, {.time = 300ms, .x = centre.x, .y = centre.y, .scale = 0.3, .ease = Ease::inQuad})
      .play([this, scale, home, atHit] {
        const bool isPlanSeven = slot_.planID() == 7;
        screen_.add(gUI::createEffectSprite({.name = isPlanSeven ? "fight_boom" : "fire_bom"}))
            .at(_MW, 550)
            .setScale(1.5);
        gMusic::playEffect("raidHit");
        // `atHit` waits for this 100 ms shake, while the flight of winner and loser below starts
        // alongside it.
        Sequence(screen_)
            .to(screen_, {.time = 50ms, .x = 10, .y = 10})
            .to(screen_, {.time = 50ms, .x = 0, .y = 0})
            .play(atHit);
        if (slot_.isWin) {
          Sequence(role_)
              .to(role_,
                  {.time = 300ms, .x = home.x, .y = home.y, .scale = scale + 0.1, .ease = Ease::outQuad})
              .to(role_, {.time = 500ms, .scale = scale})
              .play();
        } else {
          // The loser is thrown out towards its own side with three full turns (1080 degrees).
          Sequence(role_)
              .to(role_, {.time = 750ms,
                          .x = slot_.isLeft() ? -900.0 : 900.0,
                          .y = -900,
                          .rotation = 1080,
                          .ease = Ease::outQuad})
              .to(role_, {.time = 500ms, .scale = scale})
              .play();
        }
      });
}

// Both ways out take 1300 ms. The delay before the fade lets a beaten figure finish its flight: it
// lasts 1250 ms from the hit, and leaving can begin about 600 ms after the hit, once shake and bar
// are done.
void SlotFigure::leave(bool isWalkOff, Callback done) {
  if (isWalkOff) {
    const double width = role_.width();
    role_.to({.time = 1300ms, .x = slot_.isLeft() ? -width : _W + width, .onComplete = done});
    return;
  }
  role_.to({.time = 500ms, .delay = 800ms, .alpha = 0, .onComplete = done});
}

}  // namespace allianceFight
