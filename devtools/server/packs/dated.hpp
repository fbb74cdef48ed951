#pragma once

#include <string>

#include "util/value.hpp"

namespace server {

// The packs of one of our own tables, on sale for as long as the activities run.
Value dated(const std::string& tableName);

}  // namespace server
