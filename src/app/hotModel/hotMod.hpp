#pragma once

#include <string>
#include <vector>

#include "util/fn.hpp"

// The older patch mechanism, which start-up does not use: manifests in "patch/" replace data modules.
namespace hotMod {

// --- The store
// Reads the manifests from this version on. Throws without a version.
void init(const std::string& version);
// The version that the manifests have brought the client to.
const std::string& timever();
// A signed archive of the temporary directory. A failure ends the app, and `done` never runs.
void unZipPatch(const std::string& fileName, Callback done);

// --- The download
// Offers the patches when the server is ahead; the setting "patchUrl" lists them.
void checkCodeVersion(const std::string& serverVersion);
void downLoadNewVer(const std::vector<std::string>& addresses);

}  // namespace hotMod
