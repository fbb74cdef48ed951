#pragma once

#include "util/value.hpp"

// The two answers of the role login; docs/login.md gives their layout.
namespace userModel {

// Replaces whatever an earlier role of this account left in the record.
void takeRole(const Value& answer);
// Builds the objects from the configuration, which must be loaded, and fills them.
void takeHomeData(const Value& answer);

}  // namespace userModel
