#pragma once

#include "platform/storage/archive.hpp"

// Fix packs and patch archives: a zip followed by its Ed25519 signature, which the setting "packKey" must
// verify. Without that setting nothing is genuine.
namespace signedPack {

bool isGenuine(const std::string& path);
// Into the temporary directory, on a later frame. A pack that is not genuine reports as a damaged one.
void unpack(const std::string& path, Fn<void(const archive::Names&)> onDone);

}  // namespace signedPack
