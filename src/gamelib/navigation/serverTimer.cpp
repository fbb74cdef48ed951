/*
 * Builds one-shot, repeating and self-renewing timers from a one-second tick of the owner node,
 * read against the server clock.
 */
#include "gamelib/navigation/serverTimer.hpp"

#include "tools/timelib.hpp"
#include "util/context.hpp"
#include "util/nesting.hpp"

namespace {

struct FirstTicks {
  Nesting nesting;
};

}  // namespace

Task gFunc::atSecond(Node owner, int64_t second, Callback onTime) {
  if (timelib::getCurTime() >= second) return {};
  // Shared, because the tick must cancel a task that does not exist yet when its closure is made.
  const auto watch = std::make_shared<Task>();
  *watch = owner.every(1s, [=] {
    if (timelib::getCurTime() < second) return;
    watch->cancel();
    onTime();
  });
  return *watch;
}

Task gFunc::everySecond(Node owner, Fn<void(int64_t)> onTick) {
  if (!owner) return {};
  if (const Nesting::Entered entered =
          state<FirstTicks>().nesting.enter("A timer's first tick armed a timer"))
    onTick(timelib::getCurTime());
  return owner.every(1s, [onTick] { onTick(timelib::getCurTime()); });
}

void gFunc::atEachChange(Node owner, Fn<std::optional<int64_t>(int64_t)> next, Callback onChange) {
  const std::optional<int64_t> second = next(timelib::getCurTime());
  if (!second || !owner) return;
  atSecond(owner, *second, [owner, next, onChange] {
    onChange();
    // Asks again from the present time, so a clock that jumps over several edges gives one call. A
    // second that has already come ends the watch.
    atEachChange(owner, next, onChange);
  });
}
