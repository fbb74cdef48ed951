#include "platform/render/bitmap.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <random>
#include <string_view>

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

void fillOpaqueRow(const uint8_t* from, uint8_t* to, int width) {
  for (int x = 0; x < width; ++x) {
    to[4 * x] = from[3 * x];
    to[4 * x + 1] = from[3 * x + 1];
    to[4 * x + 2] = from[3 * x + 2];
    to[4 * x + 3] = 255;
  }
}

// round(level * alpha / 255) without a division, exact for every pair of bytes.
uint8_t times(unsigned level, unsigned alpha) {
  const unsigned product = level * alpha + 128;
  return static_cast<uint8_t>((product + (product >> 8)) >> 8);
}

void premultiplyRow(const uint8_t* from, uint8_t* to, int width) {
  for (int x = 0; x < 4 * width; x += 4) {
    const unsigned alpha = from[x + 3];
    to[x] = times(from[x], alpha);
    to[x + 1] = times(from[x + 1], alpha);
    to[x + 2] = times(from[x + 2], alpha);
    to[x + 3] = static_cast<uint8_t>(alpha);
  }
}

// The decoder reads past the end of a file as if nothing had changed, and so meets its last chunk again and
// again: a PNG is decoded only when every chunk is whole up to the last one.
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

}  // namespace

// Files are read straight into premultiplied pixels: a large sheet is copied once, not three times. The rows
// are converted byte by byte, which the compiler vectorises; a page of a map is two million pixels.
Bitmap Bitmap::load(const std::string& path) {
  const auto bytes = filelib::read(path);
  if (!bytes || (bytes->starts_with("\x89PNG") && !hasWholeChunks(*bytes))) return {};
  Surface file(IMG_Load_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1),
               SDL_FreeSurface);
  if (!file) return {};
  const Uint32 format = file->format->format;
  if (format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_RGB24) {
    file.reset(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!file) return {};
  }
  const bool isOpaque = format == SDL_PIXELFORMAT_RGB24;
  Bitmap bitmap(file->w, file->h);
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* from = static_cast<const uint8_t*>(file->pixels) + static_cast<ptrdiff_t>(y) * file->pitch;
    auto* to = reinterpret_cast<uint8_t*>(&bitmap.at(0, y));
    if (isOpaque) {
      fillOpaqueRow(from, to, bitmap.width);
    } else {
      premultiplyRow(from, to, bitmap.width);
    }
  }
  return bitmap;
}

Outline outlineOf(const Bitmap& bitmap) {
  // Filtering reads a pixel further than what shows; half of one more is slack.
  constexpr double margin = 1.5;
  struct Row {
    int y, left, right;
  };
  const auto isShown = [](Pixel pixel) { return (pixel.r | pixel.g | pixel.b | pixel.a) != 0; };
  std::vector<Row> rows;
  Bounds shown;
  for (int y = 0; y < bitmap.height; ++y) {
    const Pixel* row = &bitmap.at(0, y);
    const Pixel* end = row + bitmap.width;
    const Pixel* first = std::find_if(row, end, isShown);
    if (first == end) continue;
    const int left = static_cast<int>(first - row);
    const int right = static_cast<int>(std::find_if(std::make_reverse_iterator(end),
                                                    std::make_reverse_iterator(first + 1), isShown)
                                           .base() -
                                       row) -
                      1;
    rows.push_back({y, left, right});
    shown.include(Bounds{left - margin, y - margin, right + 1 + margin, y + 1 + margin});
  }
  if (rows.empty()) return {Bounds{}, 0};
  const Bounds box = shown.intersection(Bounds::at(0, 0, bitmap.width, bitmap.height));
  const double halfWidth = box.width() / 2, halfHeight = box.height() / 2;
  double cut = 1;
  for (const auto& [y, left, right] : rows) {
    const double above = (y - margin - box.yMin) / halfHeight,
                 below = (box.yMax - y - 1 - margin) / halfHeight;
    const double before = (left - margin - box.xMin) / halfWidth,
                 after = (box.xMax - right - 1 - margin) / halfWidth;
    cut = std::min({cut, above + before, above + after, below + before, below + after});
  }
  return {
      {box.xMin / bitmap.width, box.yMin / bitmap.height, box.xMax / bitmap.width, box.yMax / bitmap.height},
      std::max(cut, 0.0)};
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
