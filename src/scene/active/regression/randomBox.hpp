#pragma once

#include "scene/active/regression/regressionViewModel.hpp"

namespace regression {

// With the id of a box that has just been drawn, plays that draw.
void showRandomBox(Node screen, const RegressionViewModel& model, int drawnBoxID = 0);

}  // namespace regression
