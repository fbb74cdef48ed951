/*
 * Adds the "polling" command, which marks the long connection as not open.
 */
#include "data/runtimeData.hpp"
#include "drive/walk.hpp"

namespace drive {
namespace {

void polling(Walk&, Arguments&) { runtimeData::data().longConnect.isOpen = false; }

const Registered<Command> commands[] = {{"polling", {polling}}};

}  // namespace
}  // namespace drive
