#pragma once

namespace app {

// Starts the client in the current context, whose directories and settings have been set.
void start();

}  // namespace app
