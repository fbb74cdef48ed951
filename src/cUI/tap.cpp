#include "cUI/tap.hpp"

#include <cmath>

#include "cUI/attached.hpp"
#include "cUI/press.hpp"

namespace gFunc {
namespace {

constexpr double slack = 10;
constexpr Millis fireDelay = 10ms;

struct Tappable {
  bool hadTap = false, isEnabled = true, isAboutToFire = false;
};

// A mirrored node stays mirrored.
void rescale(Node node, double scale) {
  node.setScale(std::copysign(scale, node.xScale()), std::copysign(scale, node.yScale()));
}

}  // namespace

void setTap(Node node, Callback onTap, std::optional<double> pressScale, std::optional<double> normalScale) {
  setTapWith(node, onTap, pressScale, normalScale, {});
}

void setTapWith(Node node, Callback onTap, std::optional<double> pressScale,
                std::optional<double> normalScale, Node other) {
  Tappable* tap = Attached<Tappable>::of(node);
  if (!tap || std::exchange(tap->hadTap, true)) return;
  const double normal = normalScale.value_or(std::abs(node.xScale())),
               pressed = pressScale.value_or(normal - 0.2);
  const auto show = [=](bool isPressed) {
    for (const Node scaled : {node, other}) rescale(scaled, isPressed ? pressed : normal);
  };
  const auto end = [=](const Touch&, bool, bool isReleased) {
    show(false);
    if (!isReleased) return;
    tap->isAboutToFire = true;
    node.after(fireDelay, [tap, onTap] {
      tap->isAboutToFire = false;
      onTap();
    });
  };
  cui::followPresses(node, {.isDisabled = [tap] { return !tap->isEnabled || tap->isAboutToFire; },
                            .slack = slack,
                            .onBegin = [show] { show(true); },
                            .onFollow = [show](const Touch&, bool isInside) { show(isInside); },
                            .onEnd = end});
}

void setTapEnabled(Node node, bool isEnabled) {
  if (Tappable* tap = Attached<Tappable>::of(node)) tap->isEnabled = isEnabled;
}

void touchRelease(Node node, Callback onRelease) {
  const auto end = [node, onRelease](const Touch&, bool, bool isReleased) {
    const Node mask = node.f("_mask");
    if (!isReleased) return mask.removeSelf();
    node.after(fireDelay, [mask, onRelease] {
      onRelease();
      mask.removeSelf();
    });
  };
  cui::followPresses(node, {.slack = slack, .swallowsTaps = false, .onEnd = end});
}

}  // namespace gFunc
