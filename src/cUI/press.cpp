/*
 * Turns the touches on a control into begin, follow and end callbacks. The hit area is held only
 * while a touch is followed, so its presence also marks a press under way. Disabling the control
 * ends the press at the next touch phase, unreleased.
 */
#include "cUI/press.hpp"

#include "platform/input/input.hpp"
#include "platform/scroll/scrollView.hpp"

namespace cui {
namespace {

class Press {
 public:
  Press(Node control, const PressRules& rules) : control_(control), rules_(rules) {}

  bool hear(const Touch& touch) {
    if (touch.phase == Touch::Phase::began) return begin(touch);
    // No press is under way, for instance after a disabled control ended it.
    if (!area_) return !rules_.isDisabled();
    const bool isInside = area_->contains(touch.position), isDisabled = rules_.isDisabled();
    if (!isDisabled) rules_.onFollow(touch, isInside);
    if (touch.isOver() || isDisabled) {
      // Cleared before the callback, so the press is already over when `onEnd` runs.
      area_.reset();
      rules_.onEnd(touch, isInside, isInside && !isDisabled && touch.phase == Touch::Phase::ended);
    } else if (touch.hasMoved(rules_.slack)) {
      scroll::handOver(control_, touch);
    }
    return true;
  }

 private:
  bool begin(const Touch& touch) {
    const Bounds area = rules_.area ? rules_.area() : control_.contentBounds();
    if (rules_.isDisabled() || !area.contains(touch.position)) return false;
    area_ = area;
    input::setFocus(control_);
    scroll::stopAround(control_);
    rules_.onBegin(touch);
    return true;
  }

  Node control_;
  PressRules rules_;
  std::optional<Bounds> area_;  // while a touch is followed
};

}  // namespace

void followPresses(Node control, const PressRules& rules) {
  // Mutable because the listener owns the press and its state between touches.
  control.onTouch([press = Press(control, rules)](const Touch& touch) mutable { return press.hear(touch); });
  if (rules.swallowsTaps) control.onTap([] { return true; });
}

}  // namespace cui
