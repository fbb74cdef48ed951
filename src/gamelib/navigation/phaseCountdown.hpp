#pragma once

#include <string>

#include "platform/display/node.hpp"

namespace gUI {

// What a countdown says before the start, while it runs, and after the end. The first two are followed by the
// time left.
struct CountdownTexts {
  std::string before, during, ended;
};

// The line at `now` and the name of its colour: "green" while it runs, "red" after the end, and "" before the
// start, which keeps the text's own.
struct CountdownLine {
  std::string text;
  std::string ink;
};
CountdownLine phaseCountdownAt(int64_t start, int64_t end, int64_t now, const CountdownTexts& texts);

// `during` is green and `ended` red.
void showPhaseCountdown(Node text, int64_t start, int64_t end, int64_t now, const CountdownTexts& texts);

}  // namespace gUI
