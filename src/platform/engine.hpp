#pragma once

#include "util/millis.hpp"

namespace engine {

constexpr Millis framePeriod{1000.0 / 60};

// One turn of the event loop, drawing aside: the clock, answers, sounds, timers and tweens, then clean-up.
void runFrame(Millis elapsed = framePeriod);
void relieveMemory();
// The allocator keeps what a screen freed for the next, and what that does not reuse would stay resident: it
// is handed back as a scene is asked for, while its request is in flight.
void giveBackFreedMemory();

}  // namespace engine
