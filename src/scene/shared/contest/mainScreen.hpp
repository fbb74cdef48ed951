#pragma once

#include "scene/shared/contest/contestModel.hpp"

namespace multiUI {

// The screen of one contest, over `parent`. Bind the model and send its entry request first.
Node createChongBangView(int smallType, Node parent);

}  // namespace multiUI

namespace multiTimeUI {

// The summit's hook, called when the screen of one of its contests has been closed.
Callback& returnSummit();

}  // namespace multiTimeUI
