#pragma once

#include "server/server.hpp"

namespace server {

// What using a prop does beyond paying for it, registered by the prop's id as text by the feature that owns
// it. The use then grants nothing more.
struct PropUse {
  void (*use)(Call& call, int64_t count);
};

}  // namespace server
