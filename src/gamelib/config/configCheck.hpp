#pragma once

#include <string>

#include "util/fn.hpp"

namespace serverData {

enum class CheckMode {
  full = 1,
  entering = 2,    // only the new-mode tables, where the channel has that mode
  background = 3,  // as `full`, with asynchronous requests
};

// Fetches the tables whose version changed, decodes the tables and calls `onDone`. The area's store must be
// loaded.
void checkConfigTotalVer(const std::string& totalVersion, Callback onDone, CheckMode mode = CheckMode::full);

}  // namespace serverData
