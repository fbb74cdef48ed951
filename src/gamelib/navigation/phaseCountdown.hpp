#pragma once

#include <string>

#include "platform/display/node.hpp"

namespace gUI {

// What a countdown says before the start, while it runs, and after the end. The first two are followed by the
// time left.
struct CountdownTexts {
  std::string before, during, ended;
};

// `during` is green and `ended` red.
void showPhaseCountdown(Node text, int64_t start, int64_t end, int64_t now, const CountdownTexts& texts);

}  // namespace gUI
