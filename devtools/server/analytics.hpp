#pragma once

#include <string>
#include <vector>

#include "util/value.hpp"

namespace server {

struct LogRecord {
  std::string path;  // such as "live/client/device_start"
  Value fields;
};

// The newest records that the log server has been sent, oldest first.
std::vector<LogRecord>& analytics();

}  // namespace server
