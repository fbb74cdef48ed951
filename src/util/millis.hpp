#pragma once

#include <chrono>

// Durations are written `300ms` or `1s`, and computed as `Millis(50 * row)`.
using Millis = std::chrono::duration<double, std::milli>;
using namespace std::chrono_literals;
