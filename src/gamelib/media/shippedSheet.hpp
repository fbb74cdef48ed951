#pragma once

#include <string>

#include "platform/display/sheet.hpp"

// The picture `path` + ".png", cut by the descriptor beside it; made once and shared. A missing one is logged
// and has no frames.
const Sheet& shippedSheet(const std::string& path);
