#pragma once

#include <string>

#include "util/value.hpp"

// The tables that ship with the client: "tStrMVp" is assets/data/tStrMVp.json. A fix pack may replace them.
namespace clientData {

// Absent, with an error in the log, when there is no such table.
const Value& table(const std::string& name);

}  // namespace clientData
