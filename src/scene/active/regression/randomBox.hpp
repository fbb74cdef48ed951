#pragma once

#include "scene/active/regression/regressionViewModel.hpp"

namespace regression {

struct LightStep {
  int lit = 0;  // the place among the undrawn boxes, from 1; 0 is dark
  Millis time = 0ms;
};

// Twice there and back over `count` boxes, on to `target`, and three blinks.
std::vector<LightStep> lightRun(int count, int target);

// With the id of a box that has just been drawn, plays that draw.
void showRandomBox(Node screen, const RegressionViewModel& model, int drawnBoxID = 0);

}  // namespace regression
