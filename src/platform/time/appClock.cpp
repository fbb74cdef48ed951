/*
 * Keeps the frame time, which moves only through advance(), and derives the date from it or from
 * the system clock, plus an offset.
 */
#include "platform/time/appClock.hpp"

#include "util/context.hpp"

namespace appClock {
namespace {

struct Clock {
  Millis now{};
  bool isVirtual = false;
  double dateOffset = 0;
};

double secondsIn(std::chrono::duration<double> duration) { return duration.count(); }

}  // namespace

Millis now() { return state<Clock>().now; }

double unixTime() {
  const Clock& clock = state<Clock>();
  if (clock.isVirtual) return clock.dateOffset + secondsIn(clock.now);
  return clock.dateOffset + secondsIn(std::chrono::system_clock::now().time_since_epoch());
}

void advance(Millis elapsed) { state<Clock>().now += elapsed; }
// The offset makes the date start at `unixTime`: with 5 seconds elapsed and 1000 asked for, it is
// 995, and 995 + 5 = 1000.
void makeVirtual(double unixTime) { state<Clock>() = {now(), true, unixTime - secondsIn(now())}; }
bool isVirtual() { return state<Clock>().isVirtual; }
void shiftDate(double seconds) { state<Clock>().dateOffset += seconds; }

}  // namespace appClock
