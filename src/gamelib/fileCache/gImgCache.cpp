/*
 * Keeps two tables of picture sizes in shared state: the sizes wanted, filled by init, and those
 * cached, filled by cacheImg alone. newCacheImage looks in the second table only, so a path that
 * is merely wanted is still shown at its natural size.
 */
#include "gamelib/fileCache/gImgCache.hpp"

#include "platform/render/graphics.hpp"
#include "util/context.hpp"
#include "util/logging.hpp"

// The engine keeps the textures; what is cached here is the size.
namespace gImgCache {
namespace {

struct Cache {
  std::map<std::string, Size> needed, cached;
};

void need(const char* prefix, int first, int last, Size size) {
  for (int number = first; number <= last; ++number)
    state<Cache>().needed[concat("assets/image/", prefix, number, ".png")] = size;
}

// Numbers the layers upwards from `first`, one for each height: the city call below gives bg1 a
// height of 903, bg2 376 and bg3 673, all 2627 wide.
void needLayers(const char* prefix, int first, double width, std::initializer_list<double> heights) {
  for (const double height : heights) {
    need(prefix, first, first, {width, height});
    ++first;
  }
}

}  // namespace

// Can be called again: the wanted sizes are written over under the same paths, while the cached
// ones start empty.
void init() {
  state<Cache>().cached.clear();
  need("wives/role_1/", 1, 23, {750, 971});
  need("wives/role/", 1, 23, {750, 971});
  need("wives/head/", 1, 23, {420, 281});
  need("servant/full/", 1, 58, {460, 494});
  need("servant/half/", 1, 58, {229, 266});
  needLayers("homeBg/", 2, 1432, {1057, 323, 346, 688});
  needLayers("city/bg/bg", 1, 2627, {903, 376, 673});
}

const std::map<std::string, Size>& tNeedPath() { return state<Cache>().needed; }

void cacheImg(const std::string& path, Size size) {
  const bool isThere = hasPicture(path);
  logging::info(isThere ? "hasTexture:" : "noTexture:", path);
  // A path without a picture is only logged, so newCacheImage does not force a size on it.
  if (isThere) state<Cache>().cached[path] = size;
}

Image newCacheImage(const std::string& path) {
  const auto& cached = state<Cache>().cached;
  return cached.contains(path) ? newImageRect(path, cached.at(path).width, cached.at(path).height)
                               : newImage(path);
}

// Leaves both size tables as they are.
void removeTexture() { graphics::releaseTextures(); }

}  // namespace gImgCache
