#pragma once

#include "util/registry.hpp"

namespace app {

// Installs the hooks through which a lower layer reaches a higher one. It only stores callbacks.
struct Wiring {
  void (*install)();
};

void installWiring();

}  // namespace app
