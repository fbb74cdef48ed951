#include "app/wiring.hpp"

void app::installWiring() {
  for (const auto& [name, wiring] : Registered<Wiring>::all()) wiring.install();
}
