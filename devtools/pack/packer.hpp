#pragma once

#include "pack/zipFile.hpp"

// Makes what the client's hot update installs (docs/updates.md).
namespace packer {

// The bytes of a plain archive, as image packs are.
std::string zip(const ZipEntries& entries);

// The files by their paths in the update tree, under the folder `name` and with their list. Module texts
// (".lu") are scrambled.
ZipEntries fixPack(const std::string& name, const ZipEntries& files,
                   const std::vector<std::string>& deleted = {});
// The zip of the entries, followed by its signature.
std::string sign(const ZipEntries& entries, const std::string& privateKey);

// A key file holds the base64 of a private key.
std::string readKey(const std::string& path);
// The one that devtools/settings.json trusts.
std::string standInKey();

}  // namespace packer
