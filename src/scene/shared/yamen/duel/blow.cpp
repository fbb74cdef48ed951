/*
 * Stages one blow as a single sequence of steps on the given clock, ending with the call to next.
 * A critical blow takes the same path with a banner, 800 ms more and its own sound and tint. The
 * steps run after playBlow has returned, so they hold copies of what they need from look and blow,
 * never the references.
 */
#include "scene/shared/yamen/duel/blow.hpp"

#include "gamelib/media/effectSprite.hpp"
#include "platform/time/sequence.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"

namespace yamen::duel {
namespace {

constexpr Color half = Color::grey(0.5), fullRed{1, 0, 0};
constexpr Millis hold = 1000ms;

}  // namespace

void playBlow(Node clock, const BlowLook& look, const StagedBlow& blow) {
  const Node a = blow.attacker, d = blow.defender, talk = blow.talk;
  const bool isCrit = blow.isCritical;
  // The defender stays dimmed while the attacker speaks, and gets his colours back as the bubble
  // goes.
  d.setTint(half);
  if (isCrit) gMusic::playEffect("raidHit2");

  Sequence steps(clock);
  steps.to(a, {.time = 200ms, .scale = blow.attackerScale + look.growBy})
      .call([talk] { animations::popIn(talk.show()); })
      .wait(hold)
      .call([clock, d, talk, isCrit] {
        // The delay places a critical hit's sound after the banner: 800 ms of banner and 200 ms of
        // shrinking make 1000 ms, so it sounds when the defender is smallest.
        if (isCrit) {
          clock.after(1000ms, [] { gMusic::playEffect("raidHit"); });
        } else {
          gMusic::playEffect("raidHit");
        }
        d.setTint(Color::white());
        talk.removeSelf();
      });
  if (isCrit) steps.call(blow.sweepBanner).wait(800ms);
  steps
      .call([d, isCrit, tint = look.hitTint, sparks = look.sparks] {
        d.setTint(isCrit ? fullRed : tint);
        sparks.add(gUI::createEffectSprite({.name = isCrit ? "bong6" : "bong7", .time = 700ms}))
            .at(d.x(), d.y() - 150);
      })
      .to(d, {.time = 200ms, .scale = blow.defenderScale - look.shrinkBy})
      .to(d, {.time = 200ms, .scale = blow.defenderScale});
  // This wait and the later one of hold - landAfter add up to one second: with 300 ms the damage
  // lands after 300 and stands for 700. So landAfter must not exceed hold, or the second wait
  // would be negative.
  if (look.landAfter > 0ms) steps.wait(look.landAfter);
  steps
      .call([d, land = blow.land] {
        d.setTint(Color::white());
        land();
      })
      .wait(hold - look.landAfter)
      .to(a, {.time = 200ms, .scale = blow.attackerScale})
      .call([mask = look.darkMask] { mask.hide(); })
      .play(blow.next);
}

}  // namespace yamen::duel
