#pragma once

#include <string>

#include "platform/display/node.hpp"
#include "tools/downloadMod.hpp"

// Single downloaded pictures: item icons and share images.
namespace gFileCache {

enum class IconKind { prop = 1, notice, customerService, popUp };

struct IconSource {
  int64_t propID = 0;
  int64_t propVer = 0;
  std::string propUrl;
};

struct Icon {
  Node node;
  // False when the placeholder is all there will be.
  bool hasPicture = false;
};

// A container with the current picture; else an older one or a placeholder, replaced when the download ends.
Icon loadPropIcon(const IconSource& item, IconKind kind = IconKind::prop);

// In the documents directory.
std::string sharePath(const std::string& url, int64_t shareID, int64_t shareVer);
// True when the image is cached; otherwise starts its download.
bool isShareSame(const std::string& url, int64_t shareID, int64_t shareVer, downloadMod::Listener listener);

}  // namespace gFileCache
