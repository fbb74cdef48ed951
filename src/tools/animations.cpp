/*
 * Animates display nodes with tweens whose pose functions turn a share of the time into position,
 * scale, rotation or alpha. The single effects end by calling back, while the looping ones return
 * their task for the caller to hold. Scaling about a centre and moving by offsets go through two
 * shared helpers that keep their own memory between frames, which lets other code place the node
 * during an effect. Loops on scale or rotation take the values at the call as their rest, so start
 * them on a node that is at rest.
 */
#include "tools/animations.hpp"

#include <cmath>
#include <numbers>

#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "util/mathlib.hpp"

namespace animations {
namespace {

using Pose = Fn<void(double share)>;

constexpr double poppedScale = 0.6;

// Over one cycle: from 0 to 1 and back, and from 0 to 1 to -1 and back.
double swell(double share) { return (1 - std::cos(2 * std::numbers::pi * share)) / 2; }
double swing(double share) { return std::sin(2 * std::numbers::pi * share); }

Task loop(Node node, Millis cycle, Pose pose, int iterations = Tween::endless) {
  return node.to({.time = cycle, .iterations = iterations, .onUpdate = pose});
}

// Scales a group by a factor while the centre of its content stands still. The group may be filled and placed
// after this is made.
Fn<void(double)> centredScaler(Node group, Point scale) {
  return [group, scale, home = group.position(), placed = group.position()](double factor) mutable {
    // A position other than the one set last means that someone else has placed the group, and
    // that place becomes the new home.
    if (group.position() != placed) home = group.position();
    // Measured afresh at full scale on each call, so content added later counts. For content from
    // 0 to 100 the centre is 50; at a factor of 0.6 it falls to 30, and the group moves by 20 to
    // bring it back.
    const Point centre = group.at(home).setScale(scale.x, scale.y).boundsInParent().centre();
    group.setScale(scale.x * factor, scale.y * factor);
    placed = group.at(home + (centre - group.boundsInParent().centre())).position();
  };
}

// Moves by differences, so the node can be placed anew, or shifted by something else, on the way.
Fn<void(Point)> shifter(Node node) {
  // `last` is the offset already applied, so offsets of 0, 10 and 25 move the node by 0, 10 and
  // 15. An effect that ends on a zero offset leaves no shift behind.
  return [node, last = Point{}](Point offset) mutable {
    node.at(node.position() + (offset - std::exchange(last, offset)));
  };
}

}  // namespace

void popIn(Node group, const Pop& pop) {
  const auto scale =
      centredScaler(group, {pop.iScale.value_or(group.xScale()), pop.iScale.value_or(group.yScale())});
  // Set before the group is shown, so that it does not appear at full size first. The outBack ease
  // runs past 1, which makes the group overshoot its scale a little before it settles.
  scale(poppedScale);
  group.show().to({.time = pop.time,
                   .ease = Ease::outBack,
                   .onUpdate = [scale](double share) { scale(std::lerp(poppedScale, 1, share)); },
                   .onComplete = pop.onComplete});
}

void popOut(Node group, const Pop& pop) {
  if (!group) return;
  // Larger than the screen and invisible, it takes the touches while the group fades.
  const Node blocker = newRect(3 * _W, 3 * _H).at(_MW, _MH).hide().setHitTestable().swallowTouches();
  const auto unblock = [blocker] { blocker.removeSelf(); };
  blocker.after(pop.time, unblock);
  const auto scale = centredScaler(group, {group.xScale(), group.yScale()});
  // If the group is removed early, the blocker goes with it instead of holding touches until the
  // time is up.
  group.onRemove(unblock).to({.time = pop.time,
                              .alpha = 0,
                              .ease = Ease::inQuad,
                              .onUpdate = [scale](double share) { scale(std::lerp(1, poppedScale, share)); },
                              .onComplete =
                                  [group, scale, alpha = group.alpha(), done = pop.onComplete] {
                                    // Full scale and the old alpha come back as the group is
                                    // hidden. The next popIn() reads the scale from the group, so
                                    // a shrunken one would stay small.
                                    scale(1);
                                    group.hide().setAlpha(alpha);
                                    done();
                                  }});
}

void seal(Node node, const Entrance& entrance) {
  // The tween below runs from the given values to the node's present ones, so a node left at alpha
  // 0 would land unseen.
  if (node.alpha() == 0) node.setAlpha(1);
  node.show().from({.time = entrance.time,
                    .xScale = node.xScale() * 3,
                    .yScale = node.yScale() * 3,
                    .alpha = 0,
                    .ease = Ease::inCubic,
                    .onComplete = entrance.onComplete});
}

void slideIn(Node node, const Entrance& entrance) {
  aniView(node.show(), {.x = -_MW, .moveTime = entrance.time, .onComplete = entrance.onComplete});
}

void sealEffect(const SealEffect& effect) {
  // The holder lands even when the picture is missing, so whatever waits for it goes on.
  const Node stamp = newGroup(effect.group);
  const Node picture = stamp.add(newImage(effect.path));
  stamp.at(effect.group.contentToLocal(effect.obj ? effect.obj.contentBounds().centre() : Point{_MW, _MH}));
  picture.setScale(effect.obj.xScale(), effect.obj.yScale()).setRotation(effect.obj.rotation());
  // The holder is animated and not the picture, which keeps the scale and rotation copied from the
  // object. The holder is gone before the listener is called.
  seal(stamp, {.onComplete = [stamp, landed = effect.onListener] {
         stamp.removeSelf();
         landed();
       }});
}

void aniView(Node node, const AniView& move) {
  const auto pose = [node, move, shift = shifter(node)](double share) {
    shift({std::lerp(move.x, move.targetX, share), std::lerp(move.y, move.targetY, share)});
    node.setAlpha(std::lerp(move.alpha, move.targetAlp, share));
  };
  // Puts the node at its start at once; otherwise it would stand at its usual place throughout the
  // delay.
  pose(0);
  node.to({.time = move.moveTime,
           .delay = move.delay,
           .ease = Ease::outQuad,
           .onUpdate = pose,
           .onComplete = move.onComplete});
}

void zoomObject(Node node, const Zoom& zoom) {
  // By ratios, so that zooms which overlap still end at the node's own scale.
  const auto pose = [node, peak = std::max(zoom.bigScale, 0.01), last = 1.0](double share) mutable {
    const double factor = std::lerp(1, peak, swell(share)), ratio = factor / std::exchange(last, factor);
    node.setScale(node.xScale() * ratio, node.yScale() * ratio);
  };
  node.to({.time = zoom.time, .onUpdate = pose, .onComplete = zoom.onComplete});
}

void upToDisappera(Node node, const Rise& rise) {
  node.to({.time = rise.time,
           .onUpdate =
               [node, shift = shifter(node), height = std::abs(rise.y), alpha = node.alpha()](double share) {
                 shift({0, -height * share});
                 node.setAlpha(alpha * (1 - eased(Ease::inCubic, share)));
               },
           .onComplete =
               [node, done = rise.onComplete] {
                 node.removeSelf();
                 done();
               }});
}

void changeValue(Node text, const Roll& roll) {
  const auto pose = [text, roll](double share) {
    const double rolled =
        std::lerp(static_cast<double>(roll.fromValue), static_cast<double>(roll.toValue), share);
    // The end value is taken as it is, since a large integer can lose digits on its way through a
    // double.
    const int64_t value = share >= 1 ? roll.toValue : mathlib::wholeOf(std::round(rolled));
    roll.onChange ? roll.onChange(value) : void(text.setText(value));
  };
  text.to({.time = roll.time, .onUpdate = pose, .onComplete = roll.onComplete});
}

void shake200ms(Node node, const Shake& shake) {
  // A given origin puts the node back first, so a shake begun during another does not start from a
  // shifted place.
  node.at(shake.orginX.value_or(node.x()), shake.orginY.value_or(node.y()));
  const auto pose = [shift = shifter(node)](double share) {
    // In one round x swings twice by 8 and y three times by 5. The end is set to exactly zero, as
    // the sine only comes close to it.
    shift(share >= 1 ? Point{} : Point{8 * swing(2 * share), 5 * swing(3 * share)});
  };
  node.to({.time = 200ms,
           .iterations = std::max(shake.shakeNum, 1),
           .onUpdate = pose,
           .onComplete = shake.listener});
}

Task breathingScale(Node node, const BreathingScale& breath) {
  return loop(node, breath.time, [node, breath, x = node.xScale(), y = node.yScale()](double share) {
    // Begins at showScale, reaches hideScale halfway and returns; both are factors of the scale at
    // the call.
    const double factor = std::lerp(breath.showScale, breath.hideScale, swell(share));
    node.setScale(x * factor, y * factor);
  });
}

Task breathingAlpha(Node node, const BreathingAlpha& breath) {
  const auto pose = [node, breath](double share) {
    // These are alpha values in themselves, not factors of the node's own.
    node.setAlpha(std::lerp(breath.showAlpha, breath.hideAlpha, swell(share)));
  };
  return loop(node, breath.time, pose, breath.loop);
}

Task upDownAction(Node node, const Bob& bob) {
  return loop(node, bob.time,
              [node, bob, shift = shifter(node), x = node.xScale(), y = node.yScale()](double share) {
                shift({0, -bob.distance * swell(share)});
                const double factor = std::lerp(1, bob.scale, swell(share));
                // With a scale of 1 the node's scale is left alone, so another effect may drive it
                // meanwhile.
                if (bob.scale != 1) node.setScale(x * factor, y * factor);
              });
}

Task angleRock(Node node, const Rock& rock) {
  return loop(node, rock.doTime, [node, rock, rest = node.rotation()](double share) {
    node.setRotation(rest + rock.doRotation * swing(share));
  });
}

Task circle(Node node, Millis time) {
  // Relative, so the turn goes on from the present angle and each round joins the next.
  return node.to({.time = time, .rotation = 360, .isRelative = true, .iterations = Tween::endless});
}

Task shake(Node node) {
  return loop(node, 1500ms, [node, rest = node.rotation()](double share) {
    // Three swings of 8 degrees fill the first 0.4 of the cycle, 600 ms, and the node then rests
    // for 900 ms.
    node.setRotation(rest + (share < 0.4 ? 8 * swing(share / 0.4 * 3) : 0));
  });
}

}  // namespace animations
