/*
 * Plays one blow between two figures: the attacker draws back, rushes forward, and returns while
 * the enemy flashes and the damage number rises. Everything added for it lives in one group, which
 * also holds the mask and the hold on `isPlay`. The movement runs as a sequence; the number's
 * timer then calls `onEnded` and removes the group.
 */
#include "gamelib/widgets/fightAnimation.hpp"

#include "cUI/cui.hpp"
#include "gamelib/dialogs/heldFlag.hpp"
#include "gamelib/dialogs/numberImage.hpp"
#include "gamelib/media/effectSprite.hpp"
#include "model/userModel.hpp"
#include "platform/time/sequence.hpp"
#include "tools/gMusic.hpp"
#include "util/logging.hpp"

namespace gUI {
namespace {

// With the enemy 200 to the right, the attacker backs off 30 to the left and then strikes at 140,
// short of the enemy.
constexpr double recoil = 0.15, reach = 0.7;  // shares of the way to the enemy
constexpr double leap = 40;
constexpr Millis flashTime = 120ms, returnTime = 200ms;

void showHit(Node fight, Node enemy) {
  enemy.setTint({1, 0.3, 0.3}).after(flashTime, [enemy] { enemy.setTint(Color::white()); });
  const Node burst = fight.add(createEffectSprite({.name = "bong1"}));
  // The burst belongs to the fight and not to the enemy, so the enemy's position and scale are
  // carried over to it.
  burst.at(fight.contentToLocal(enemy.localToContent())).setScale(enemy.xScale(), enemy.yScale());
  gMusic::playEffect("raidHit");
}

void showDamage(Node fight, const FightOptions& options) {
  // A negative value brings its own sign, so 50 and -50 both show as "-50".
  const std::string damage = concat(options.hurtValue < 0 ? "" : "-", options.hurtValue);
  const Node number = fight.add(createNumImg({.num = damage, .imgType = 12})).setAnchor(0.5, 0).at(_MW, 300);
  number.to({.time = options.time, .y = 100});
  fight.after(options.time, [fight, number, onEnded = options.onEnded] {
    number.removeSelf();
    logging::guarded(onEnded);
    // The group goes last, so it still exists while `onEnded` runs.
    fight.removeSelf();
  });
}

}  // namespace

Node createFightAnimation(const FightOptions& options) {
  const Node fight = newGroup(options.group), attacker = options.myObj;
  cui::newMaskLayer(fight);
  // When it is already off, whoever turned it off may turn it on again in `onEnded`.
  if (userModel::data().isPlay) holdFlag(fight, PlayerFlag::isPlay, false);

  const Point home = attacker.position();
  // The two figures may have different parents, so the enemy's place is first converted to the
  // attacker's coordinates.
  const Point way = attacker.parent().contentToLocal(options.enemyObj.localToContent()) - home;
  // A positive lift raises the figure, as y grows downwards. The locals are captured by reference,
  // so this must not outlive the function; only the finished tweens do.
  const auto moveTo = [&](double share, double lift, Millis time, Ease ease) {
    return Tween{.time = time, .x = home.x + way.x * share, .y = home.y + way.y * share - lift, .ease = ease};
  };
  // The way home starts inside a `call`, so the sequence does not wait for it, and `onHurt` and
  // the hit come while the attacker is still returning.
  Sequence(fight)
      .to(attacker, moveTo(-recoil, options.isJump ? leap : 0, options.time1, Ease::outQuad))
      .to(attacker, moveTo(reach, 0, options.time2, Ease::inQuad))
      .call([attacker, back = moveTo(0, 0, returnTime, Ease::outQuad)] { attacker.to(back); })
      .call([onHurt = options.onHurt] { logging::guarded(onHurt); })
      .play([fight, options] {
        showHit(fight, options.enemyObj);
        showDamage(fight, options);
      });
  return fight;
}

}  // namespace gUI
