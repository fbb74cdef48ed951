#pragma once

#include <cstdint>

// The boot with hot update: nothing of the game is loaded until the update tree is settled.
namespace main_proxy {

// Shows the launch picture, installs a waiting fix pack, applies the version rule and starts the game.
void main(int64_t packageVersion);

}  // namespace main_proxy
