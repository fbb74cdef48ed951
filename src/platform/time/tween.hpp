#pragma once

#include <optional>
#include <string_view>

#include "util/fn.hpp"
#include "util/millis.hpp"

enum class Ease {
  linear,
  inQuad,
  outQuad,
  inOutQuad,
  inCubic,
  outCubic,
  inOutCubic,
  inQuart,
  outQuart,
  inOutQuart,
  inSine,
  outSine,
  inOutSine,
  inExpo,
  outExpo,
  inOutExpo,
  inCirc,
  outCirc,
  inOutCirc,
  inBack,
  outBack,
  inOutBack,
  inElastic,
  outElastic,
  inOutElastic,
  inBounce,
  outBounce,
  inOutBounce,
  thereAndBack,  // reaches the target half-way and returns
};

// The share of the way covered after the share `t` of the time.
double eased(Ease ease, double t);

// node.to({.time = 300ms, .y = 40, .alpha = 0, .onComplete = done}). Start values are read after the delay.
struct Tween {
  static constexpr int endless = 0;

  Millis time = 500ms;
  Millis delay = 0ms;
  std::optional<double> x, y;
  std::optional<double> scale, xScale, yScale;
  std::optional<double> rotation;
  std::optional<double> alpha;
  std::optional<double> width, height;
  std::optional<double> maskX, maskY, maskScale;
  Ease ease = Ease::linear;
  bool isRelative = false;  // the values are added to the start values
  int iterations = 1;
  Callback onStart;
  Fn<void(double)> onUpdate;  // with the eased share of the way, for anything that has no field here
  Callback onComplete;
  // Where it was written, for the tween tracer.
  const char* file = __builtin_FILE();
  int line = __builtin_LINE();
};
