#include "cUI/timing.hpp"

#include <cmath>

#include "tools/timelib.hpp"

namespace gFunc {

void forEach(Node group, const Fn<void(int, Node)>& visit) {
  int index = 0;
  for (const Node child : group.children()) visit(++index, child);
}

Task delayToFunc(const SteppedWork& work) {
  const auto timer = std::make_shared<Task>();
  const Callback step = [work, timer, done = 0]() mutable {
    for (int left = std::max(work.doTimes, 1); left > 0 && work.group && timer->isActive(); --left) {
      if (done < work.totalTimes) {
        work.delayFunc(++done);
      } else {
        timer->cancel();
        work.onComplete();
      }
    }
  };
  *timer = work.group.every(work.time, step);
  step();
  return *timer;
}

void scrollToItem(const ItemScroll& scroll) {
  const ScrollView view = scroll.view;
  if (!scroll.item) return;
  double target = -scroll.item.y() + (view.height() - scroll.item.height());
  const double contentHeight = view.contentSize().height;
  if (scroll.isToDown && std::abs(target) + view.height() > contentHeight)
    target = view.height() - contentHeight;
  if (scroll.isToTop) target -= view.height() - scroll.item.height();
  if (target > 0) target = view.getContentPosition().y;

  const auto move = [view, target, time = scroll.isNoScroll ? 0ms : scroll.time, done = scroll.onComplete] {
    view.scrollToPosition({.y = target, .time = time, .onComplete = done});
  };
  const Millis delay = scroll.isNoScroll ? 20ms : scroll.delay;
  delay > 0ms ? void(view.after(delay, move)) : move();
}

Task displayCountdown(const Countdown& countdown) {
  const Node text = countdown.txtObj.setText(timelib::format(countdown.iCountSeconds));
  if (countdown.iCountSeconds <= 0) {
    if (countdown.isCallback) countdown.onComplete();
    return {};
  }
  const auto tick = [text, left = countdown.iCountSeconds, done = countdown.onComplete]() mutable {
    left > 0 ? void(text.setText(timelib::format(--left))) : done();
  };
  return text.every(1s, tick,
                    static_cast<int>(std::min<int64_t>(countdown.iCountSeconds, INT32_MAX - 1)) + 1);
}

}  // namespace gFunc
