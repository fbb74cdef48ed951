#pragma once

#include <algorithm>
#include <optional>
#include <span>

#include "platform/display/node.hpp"

// Timers on the server clock, which can jump: a second may never be seen.
namespace gFunc {

// Fires once, on the first tick at or past the second. A second that has already come never fires.
Task atSecond(Node owner, int64_t second, Callback onTime);
// Runs at once and then every second, with the server time.
Task everySecond(Node owner, Fn<void(int64_t now)> onTick);

// Calls `onChange` at each second that `next` names from the time it is asked, while `owner` lives: a watch
// on the edges of a state, in place of a check every second.
void atEachChange(Node owner, Fn<std::optional<int64_t>(int64_t now)> next, Callback onChange);

// The first of the candidate `seconds` after `now` at which `stateAt` differs from its state at `now`.
template <class StateAt>
std::optional<int64_t> firstChange(std::span<int64_t> seconds, int64_t now, const StateAt& stateAt) {
  std::ranges::sort(seconds);
  const auto state = stateAt(now);
  for (const int64_t second : seconds) {
    if (second > now && stateAt(second) != state) return second;
  }
  return std::nullopt;
}

}  // namespace gFunc
