#pragma once

#include <map>
#include <string>

#include "platform/display/image.hpp"

// Large pictures, and the sizes at which they are shown.
namespace gImgCache {

// Empties the cache and fills the table of sizes.
void init();
const std::map<std::string, Size>& tNeedPath();

void cacheImg(const std::string& path, Size size);
// At the size it was cached with.
Image newCacheImage(const std::string& path);
void removeTexture();

}  // namespace gImgCache
