#pragma once

#include <string>
#include <vector>

namespace native {

// The calls that led here, innermost first.
std::vector<std::string> stackTrace();

}  // namespace native
