#include "app/app.hpp"
#include "drive/walk.hpp"

namespace drive {
namespace {

void boot(Walk& walk, Arguments&) {
  walk.restart(Walk::Documents::emptied);
  app::start();
}

const Registered<Command> commands[] = {{"boot", {boot}}};

}  // namespace
}  // namespace drive
