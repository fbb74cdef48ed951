#pragma once

#include "util/millis.hpp"

namespace engine {

constexpr Millis framePeriod{1000.0 / 60};

// One turn of the event loop, drawing aside: the clock, answers, sounds, timers and tweens, then clean-up.
void runFrame(Millis elapsed = framePeriod);
void relieveMemory();

}  // namespace engine
