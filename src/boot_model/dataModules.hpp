#pragma once

#include <string>

#include "util/value.hpp"

// Layouts, client tables and sheet descriptors by dotted name: "assets.data.roofType" is the file
// assets/data/roofType.json, unless the update tree holds a readable assets/data/roofType.lu.
namespace dataModules {

bool exists(const std::string& name);
// Read once and kept. Absent, with an error in the log, when there is no such module.
Value load(const std::string& name);
// A text that wins over both, unless the module has been loaded already.
void patch(const std::string& name, std::string text);

}  // namespace dataModules
