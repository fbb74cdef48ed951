#pragma once

#include "platform/display/node.hpp"

namespace gUI {

// A short message at the canvas centre, in front of everything. Toasts do not queue.
Node toast(const Shown& text, Millis time = 1s, double size = 40);

}  // namespace gUI
