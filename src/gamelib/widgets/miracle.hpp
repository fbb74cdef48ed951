#pragma once

#include "platform/display/node.hpp"

namespace gUI {

// Announces a daily miracle and removes itself. `isLowered` moves the text of the second miracle down.
Node miracle(int miracleID, bool isLowered = false);

}  // namespace gUI
