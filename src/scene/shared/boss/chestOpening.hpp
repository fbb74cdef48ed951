#pragma once

#include "platform/display/node.hpp"

namespace boss {

// A chest opens: a clear shield over `popup` while `chest` rocks ten times, 100 ms each, then the opened
// picture takes its place, `openedY` below, and `then` runs. It stops with the popup.
Task shakeOpen(Node popup, Node chest, const std::string& openedArt, Callback then, double openedY = 0);

}  // namespace boss
