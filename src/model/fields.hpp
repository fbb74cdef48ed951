#pragma once

#include <string_view>

#include "util/value.hpp"

// The plain fields and switches of the player record and of its screen state, by name.
namespace userModel {

// Sets those that the record of values names; the rest stay as they are.
void takeFields(const Value& values);
// In the form that `takeFields` reads, flags as 1 and 0. Absent for an unknown name.
Value fieldValue(std::string_view name);

}  // namespace userModel
