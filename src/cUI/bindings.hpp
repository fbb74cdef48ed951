#pragma once

#include <string>
#include <utility>
#include <vector>

#include "util/fn.hpp"
#include "util/value.hpp"

namespace cui {

// What a screen shows of its model, by the names that its layout binds (docs/layouts.md): each name and the
// function that reads it from the model now.
using Bindings = std::vector<std::pair<std::string, Fn<Value()>>>;

}  // namespace cui
