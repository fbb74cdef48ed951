#pragma once

namespace game_main {

// Once a run: codecs, stores and records, the loading screen, the channel, and then the login scene.
void start();

}  // namespace game_main
