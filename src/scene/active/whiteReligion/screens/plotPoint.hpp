#pragma once

#include "scene/active/whiteReligion/screens/screens.hpp"

namespace whiteReligion {

// The story point: a character asks for props and offers others. `reqPlotPiont` has answered; `done` runs
// once, when the screen closes.
void openPlotPoint(const Screen& screen, Callback done);

}  // namespace whiteReligion
