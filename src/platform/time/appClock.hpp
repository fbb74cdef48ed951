#pragma once

#include "util/millis.hpp"

// The one clock behind timers, tweens and dates.
namespace appClock {

// Time since the start; it stands still within a frame.
Millis now();
// The device's date, in seconds since the epoch.
double unixTime();

void advance(Millis elapsed);
// From here on the date starts at `unixTime` and moves only with the frames.
void makeVirtual(double unixTime);
bool isVirtual();
// Moves the date alone, as when the device slept.
void shiftDate(double seconds);

}  // namespace appClock
