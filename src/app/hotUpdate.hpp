#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "util/fn.hpp"

namespace main_proxy {

struct UpdateCheck {
  int64_t version = 0;
  Callback goOn;
  Fn<void(const std::string& address)> promptFullPackage;
  int whereUpdate = 0;
  std::optional<int64_t> areaType;
};

// Asks the update service and offers its fix pack, which the next start installs. A query or a download that
// fails can be tried again.
void checkUpdate(const UpdateCheck& check);

}  // namespace main_proxy
