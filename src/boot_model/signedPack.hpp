#pragma once

#include <string>

#include "platform/storage/archive.hpp"

// A signed pack is a zip followed by the 64 bytes of its Ed25519 signature.
namespace signedPack {

// Reports nothing extracted unless the settings' "packKey" (base64) vouches for the pack. Always on a later
// frame.
void extract(const std::string& packPath, const std::string& folder, Fn<void(const archive::Names&)> onDone);

}  // namespace signedPack
