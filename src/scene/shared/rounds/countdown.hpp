#pragma once

#include <optional>

#include "platform/display/node.hpp"

// A round's countdown: the time left to its end, written every server second.
namespace rounds {

struct Countdown {
  std::string counting;  // "{1}" takes the time left
  int64_t left = 0;
};

struct CountdownOptions {
  Node owner;  // the countdown stops with it
  Countdown countdown;
  Fn<void(const std::string& counting)> write;
  // At the end's own second; a countdown that starts at 0 or below never ends.
  Callback onEnd;
};

Task runCountdown(const CountdownOptions& options);

}  // namespace rounds
