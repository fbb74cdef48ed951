/*
 * Fixes the end once from the current time, then writes what is left of it every second.
 */
#include "scene/shared/rounds/countdown.hpp"

#include <algorithm>

#include "gamelib/navigation/serverTimer.hpp"
#include "tools/timelib.hpp"
#include "util/stringUtil.hpp"

namespace rounds {

Task runCountdown(const CountdownOptions& options) {
  const int64_t end = timelib::getCurTime() + options.countdown.left;
  const auto write = [options, end](int64_t now) {
    // Writing goes on after the end, so the time left is held at 0 instead of turning negative.
    options.write(
        stringUtil::format(options.countdown.counting, timelib::format(std::max<int64_t>(end - now, 0))));
  };
  if (options.countdown.left > 0 && options.onEnd) gFunc::atSecond(options.owner, end, options.onEnd);
  return gFunc::everySecond(options.owner, write);
}

}  // namespace rounds
