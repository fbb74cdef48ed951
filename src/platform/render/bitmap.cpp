#include "platform/render/bitmap.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string_view>

#include "platform/render/jpegFile.hpp"
#include "platform/render/pngRows.hpp"
#include "util/filelib.hpp"

namespace render {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Pixel scaled(Pixel pixel, int by, int over) {
  const auto channel = [=](int level) {
    return static_cast<uint8_t>(std::min((level * by + over / 2) / over, 255));
  };
  return {channel(pixel.r), channel(pixel.g), channel(pixel.b), pixel.a};
}

// round(level * alpha / 255) without a division, exact for every pair of bytes.
uint8_t times(unsigned level, unsigned alpha) {
  const unsigned product = level * alpha + 128;
  return static_cast<uint8_t>((product + (product >> 8)) >> 8);
}

// A download may be cut anywhere: a PNG is decoded only when every chunk is whole up to the last one.
bool hasWholeChunks(std::string_view png) {
  constexpr size_t signatureBytes = 8, frameBytes = 12;  // length, type and checksum
  for (size_t at = signatureBytes; at + frameBytes <= png.size();) {
    uint64_t length = 0;
    for (size_t byte = 0; byte < 4; ++byte) length = length * 256 + static_cast<uint8_t>(png[at + byte]);
    if (length > png.size() - at - frameBytes) return false;
    if (png.substr(at + 4, 4) == "IEND") return true;
    at += frameBytes + length;
  }
  return false;
}

bool isPng(std::string_view bytes) { return bytes.starts_with("\x89PNG"); }

// Where the part's columns lie in a row of the picture.
void copyColumns(const Pixel* row, int rowWidth, const PixelBox& box, Pixel* to) {
  const int first = std::clamp(box.x, 0, rowWidth), last = std::clamp(box.x + box.width, 0, rowWidth);
  if (last > first) std::copy(row + first, row + last, to + (first - box.x));
}

// Row by row: only the parts are ever in memory.
std::vector<Bitmap> cutRows(PngRows& rows, const std::vector<PixelBox>& boxes) {
  std::vector<Bitmap> parts;
  int end = 0;
  for (const PixelBox& box : boxes) {
    parts.emplace_back(box.width, box.height);
    end = std::max(end, std::min(box.y + box.height, rows.height()));
  }
  std::vector<Pixel> row(rows.width());
  for (int y = 0; y < end; ++y) {
    if (!rows.readRow(row.data())) return {};
    for (size_t at = 0; at < boxes.size(); ++at) {
      const PixelBox& box = boxes[at];
      if (y >= box.y && y < box.y + box.height)
        copyColumns(row.data(), rows.width(), box, &parts[at].at(0, y - box.y));
    }
  }
  return parts;
}

}  // namespace

void premultiply(Pixel* row, int width) {
  auto* bytes = reinterpret_cast<uint8_t*>(row);
  for (int x = 0; x < 4 * width; x += 4) {
    const unsigned alpha = bytes[x + 3];
    bytes[x] = times(bytes[x], alpha);
    bytes[x + 1] = times(bytes[x + 1], alpha);
    bytes[x + 2] = times(bytes[x + 2], alpha);
  }
}

// PNGs and JPEGs are read straight into the bitmap: a large picture is in memory once, not twice. Nothing
// else is a picture, not even a file that became something else after its header was read.
Bitmap Bitmap::load(const std::string& path) {
  const auto bytes = filelib::read(path);
  if (!bytes) return {};
  Bitmap bitmap;
  if (bytes->starts_with("\xFF\xD8")) return readJpeg(*bytes, bitmap) ? bitmap : Bitmap();
  PngRows rows(*bytes);
  if (!hasWholeChunks(*bytes) || !rows.readAll(bitmap)) return {};
  return bitmap;
}

std::vector<Bitmap> loadParts(const std::string& path, const std::vector<PixelBox>& boxes) {
  const auto bytes = filelib::read(path);
  if (!bytes || (isPng(*bytes) && !hasWholeChunks(*bytes))) return {};
  if (isPng(*bytes)) {
    PngRows rows(*bytes);
    if (rows.isOpen() && !rows.isInterlaced()) return cutRows(rows, boxes);
  }
  const Bitmap whole = Bitmap::load(path);
  if (whole.pixels.empty()) return {};
  std::vector<Bitmap> parts;
  for (const PixelBox& box : boxes) {
    Bitmap& part = parts.emplace_back(box.width, box.height);
    for (int y = std::max(box.y, 0); y < std::min(box.y + box.height, whole.height); ++y)
      copyColumns(&whole.at(0, y), whole.width, box, &part.at(0, y - box.y));
  }
  return parts;
}

Bitmap withBorder(const Bitmap& bitmap, bool isEdgeRepeated) {
  Bitmap bordered(bitmap.width + 2, bitmap.height + 2);
  for (int y = -1; y <= bitmap.height; ++y) {
    const int row = std::clamp(y, 0, bitmap.height - 1);
    if (row != y && !isEdgeRepeated) continue;
    std::copy_n(&bitmap.at(0, row), bitmap.width, &bordered.at(1, y + 1));
    if (!isEdgeRepeated) continue;
    bordered.at(0, y + 1) = bitmap.at(0, row);
    bordered.at(bitmap.width + 1, y + 1) = bitmap.at(bitmap.width - 1, row);
  }
  return bordered;
}

Bitmap fitted(Bitmap bitmap, int width, int height) {
  if (bitmap.width == width && bitmap.height == height) return bitmap;
  Bitmap fit(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      fit.at(x, y) = bitmap.at(x * bitmap.width / width, y * bitmap.height / height);
  }
  return fit;
}

bool Bitmap::save(const std::string& path) const {
  const bool isJpeg = path.ends_with(".jpg");
  std::vector<Pixel> straight = pixels;
  for (Pixel& pixel : straight) {
    if (!isJpeg && pixel.a != 0 && pixel.a != 255) pixel = scaled(pixel, 255, pixel.a);
  }
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32,
                                                           width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32),
                        SDL_FreeSurface);
  if (!surface || pixels.empty()) return false;
  // Walks run side by side may photograph under one name: each writes its own draft, the last move wins.
  const std::string draft = path + "." + std::to_string(std::random_device{}()) + ".saving";
  filelib::makeDir(filelib::folderOf(path));
  const int status =
      isJpeg ? IMG_SaveJPG(surface.get(), draft.c_str(), 90) : IMG_SavePNG(surface.get(), draft.c_str());
  return status == 0 && filelib::move(draft, path);
}

}  // namespace render
