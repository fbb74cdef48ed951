#pragma once

#include <string>

namespace pasteboard {

// False in the desktop simulator, which says so with a toast and copies nothing.
bool copy(const std::string& text);

}  // namespace pasteboard
