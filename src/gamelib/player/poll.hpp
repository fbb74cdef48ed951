#pragma once

namespace userModel {

// Sets the clock by the server's; after ten minutes away the player logs in again.
void initServerTime();
// Asks every 30 seconds for payments that still need verifying, until `stopLoop`.
void req30Second();

}  // namespace userModel
