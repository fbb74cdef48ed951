#pragma once

#include "platform/display/node.hpp"

// Timers on the server clock, which can jump: a second may never be seen.
namespace gFunc {

// Fires once, on the first tick at or past the second. A second that has already come never fires.
Task atSecond(Node owner, int64_t second, Callback onTime);
// Runs at once and then every second, with the server time.
Task everySecond(Node owner, Fn<void(int64_t now)> onTick);

}  // namespace gFunc
