#pragma once

namespace game_main {

// Once a run: codecs, stores and records, the loading screen, the channel, and then the login scene.
void start();
// Run by the loading screen while the player waits for it to fade.
void decodeHomeFigures();

}  // namespace game_main
