/*
 * Finds image files and reads their pixel size from the header, without decoding them.
 * findPicture() keeps one Picture for each path and modification time and returns pointers into
 * that map, which stay valid as it grows because unordered_map does not move its elements.
 */
#include "platform/display/picture.hpp"

#include <sys/stat.h>

#include <fstream>
#include <unordered_map>

#include "util/context.hpp"
#include "util/logging.hpp"

namespace display {
namespace {

constexpr double maxSide = 8192;

struct Pictures {
  std::unordered_map<std::string, Picture> byVersion;
};

// Bytes 0x01 0x2C give 1 * 256 + 44 = 300. Reading past the end fails the stream, so this and
// later reads give 0, and findPicture() then returns null.
double readBigEndian(std::istream& file, int byteCount) {
  double number = 0;
  while (byteCount-- > 0) number = number * 256 + file.get();
  return file ? number : 0;
}

Size jpegSize(std::istream& file) {
  while (file.get() == 0xFF) {
    while (file.peek() == 0xFF) file.get();
    const int marker = file.get();
    const double length = readBigEndian(file, 2);
    if (marker >= 0xC0 && marker <= 0xC2) {
      const double height = readBigEndian(file.ignore(1), 2);
      return {readBigEndian(file, 2), height};
    }
    if (length < 2) break;
    // The length counts its own two bytes, already read.
    file.seekg(static_cast<std::streamoff>(length) - 2, std::ios::cur);
  }
  return {};
}

Size sizeInHeader(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const double magic = readBigEndian(file, 2);
  if (magic == 0xFFD8) return jpegSize(file);
  if (magic != 0x8950) return {};
  // Two bytes are already read; 14 more lead to offset 16, where a PNG's width and height stand.
  const double width = readBigEndian(file.ignore(14), 4);
  return {width, readBigEndian(file, 4)};
}

}  // namespace

const Picture* findPicture(const Resource& resource) {
  const auto path = storage::locate(resource);
  struct stat status;
  if (!path || ::stat(path->c_str(), &status) != 0) return nullptr;
  // A download may replace a file that was shown before.
  const std::string version = concat(*path, "@", status.st_mtim.tv_sec, ".", status.st_mtim.tv_nsec);
  const auto [entry, isNew] = state<Pictures>().byVersion.try_emplace(version);
  // An unreadable header is kept too, as size 0, and is not parsed again while the modification
  // time stays the same.
  if (isNew) entry->second = {resource.name, *path, sizeInHeader(*path)};
  const auto [width, height] = entry->second.size;
  return width > 0 && height > 0 && width <= maxSide && height <= maxSide ? &entry->second : nullptr;
}

// Every picture lives in the context's own map, which hands them out read-only.
void cutByFrame(const Picture& picture) { const_cast<Picture&>(picture).isCutByFrame = true; }

const Picture* requirePicture(const Resource& resource) {
  const Picture* picture = findPicture(resource);
  if (!picture) logging::error("Failed to find image '", resource.name, "'");
  return picture;
}

}  // namespace display
