#pragma once

#include <map>
#include <string>

#include "gamelib/fileCache/packs.hpp"

// What the files of this folder share.
namespace gFileCache {

struct PackSource {
  std::string zipUrl;
  int64_t zipVer = 0;
};

// The packs that the server's tables offer for download, by load type and id.
const std::map<std::pair<LoadType, int64_t>, PackSource>& commonDownLoadConfig();
bool isUnpacked(LoadType loadType, int64_t zipID);

// Deletes the files named letters + id + "_" + version whose id `versions` gives another version.
void deleteOtherVersions(const std::string& folder, const std::map<int64_t, int64_t>& versions);
void pruneShareImages();

}  // namespace gFileCache
