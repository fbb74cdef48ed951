#pragma once

#include "platform/display/node.hpp"

// Stock animations. Each ends with its node. Scales are relative to the node's own.
namespace animations {

struct Pop {
  Millis time = 200ms;
  std::optional<double> iScale;  // where `popIn` ends; by default the group's scale
  Callback onComplete;
};
// Both turn about the centre of the group's content. The screen takes no touches during `popOut`; the caller
// removes the group in `onComplete`.
void popIn(Node group, const Pop& pop = {});
void popOut(Node group, const Pop& pop = {});

struct Entrance {
  Millis time = 300ms;
  Callback onComplete;
};
// Both show a hidden node.
void seal(Node node, const Entrance& entrance = {});
void slideIn(Node node, const Entrance& entrance = {});

// A stamp of `path` comes down in `group` on the place of `obj`, and goes when it has landed.
struct SealEffect {
  Node group;
  std::string path;
  Node obj;
  Callback onListener;
};
void sealEffect(const SealEffect& effect);

// From one offset to another, both counted from the node's place.
struct AniView {
  double alpha = 0, targetAlp = 1;
  double x = 0, targetX = 0, y = 0, targetY = 0;
  Millis moveTime = 200ms, delay = 0ms;
  Callback onComplete;
};
void aniView(Node node, const AniView& move);

struct Zoom {
  double bigScale = 1.2;  // below 1 it dips
  Millis time = 300ms;
  Callback onComplete;
};
void zoomObject(Node node, const Zoom& zoom = {});

struct Rise {
  Millis time = 1000ms;
  double y = 100;  // how far, whatever its sign
  Callback onComplete;
};
// Removes the node at the end.
void upToDisappera(Node node, const Rise& rise = {});

struct Roll {
  int64_t fromValue = 0, toValue = 0;
  Millis time = 500ms;
  Fn<void(int64_t)> onChange;  // without it the number is written into the node
  Callback onComplete;
};
void changeValue(Node text, const Roll& roll);

struct Shake {
  int shakeNum = 1;
  std::optional<double> orginX, orginY;  // where it comes to rest; by default where it stands
  Callback listener;
};
void shake200ms(Node node, const Shake& shake = {});

// --- Without end; `time` is one cycle.
struct BreathingScale {
  Millis time = 1200ms;
  double showScale = 1, hideScale = 0.9;
};
Task breathingScale(Node node, const BreathingScale& breath = {});

struct BreathingAlpha {
  double showAlpha = 1, hideAlpha = 0.3;  // above 1 it stays opaque for a while
  Millis time = 1600ms;
  int loop = Tween::endless;
};
Task breathingAlpha(Node node, const BreathingAlpha& breath = {});

struct Bob {
  double distance = 10;
  double scale = 1;  // at the top
  Millis time = 1600ms;
};
Task upDownAction(Node node, const Bob& bob = {});
inline Task bounce(Node node, const Bob& bob) { return upDownAction(node, bob); }

struct Rock {
  Millis doTime = 1200ms;
  double doRotation = 5;
};
Task angleRock(Node node, const Rock& rock = {});
Task circle(Node node, Millis time = 4000ms);
// A wiggle, a rest, and again.
Task shake(Node node);

// Stops every tween of the node where it stands.
inline void cancel(Node node) { node.cancelTweens(); }

}  // namespace animations
