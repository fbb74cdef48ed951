#include "platform/render/bitmap.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <optional>
#include <random>
#include <string_view>

#include "platform/render/jpegRows.hpp"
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

bool isPng(std::string_view bytes) { return bytes.starts_with("\x89PNG"); }
bool isJpeg(std::string_view bytes) { return bytes.starts_with("\xFF\xD8"); }

uint32_t bigEndian(std::string_view bytes, size_t at, size_t count) {
  uint32_t number = 0;
  for (size_t byte = at; byte < at + count && byte < bytes.size(); ++byte)
    number = number * 256 + static_cast<uint8_t>(bytes[byte]);
  return number;
}

// Width and height as the header gives them, before anything is decoded; 0 where it gives none.
std::pair<uint32_t, uint32_t> sizeInHeader(std::string_view bytes) {
  if (isPng(bytes)) return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
  for (size_t at = 2; at + 9 <= bytes.size() && bytes[at] == '\xFF';) {
    const int marker = static_cast<uint8_t>(bytes[at + 1]);
    const bool isFrame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    at += marker == 0xFF ? 1 : 2 + bigEndian(bytes, at + 2, 2);
  }
  return {};
}

bool isShowable(std::string_view bytes) {
  const auto [width, height] = sizeInHeader(bytes);
  return width > 0 && height > 0 && width <= maxSide && height <= maxSide;
}

// Only PNGs and JPEGs are pictures, not even a file that became something else after its header was read.
std::optional<std::string> pictureFile(const std::string& path) {
  auto bytes = filelib::read(path);
  if (!bytes || !(isJpeg(*bytes) || (isPng(*bytes) && hasWholeChunks(*bytes))) || !isShowable(*bytes))
    return std::nullopt;
  return bytes;
}

// What a row of the picture holds of each part, at the columns where the part lies in it.
void cutRow(const Pixel* row, int width, int y, const std::vector<PixelBox>& boxes,
            std::vector<Bitmap>& parts) {
  for (size_t at = 0; at < boxes.size(); ++at) {
    const PixelBox& box = boxes[at];
    const int first = std::clamp(box.x, 0, width), last = std::clamp(box.x + box.width, 0, width);
    if (y >= box.y && y < box.y + box.height && last > first)
      std::copy(row + first, row + last, &parts[at].at(first - box.x, y - box.y));
  }
}

std::vector<Bitmap> cut(const Bitmap& whole, const std::vector<PixelBox>& boxes) {
  std::vector<Bitmap> parts;
  for (const PixelBox& box : boxes) parts.emplace_back(box.width, box.height);
  for (int y = 0; y < whole.height; ++y) cutRow(&whole.at(0, y), whole.width, y, boxes, parts);
  return parts;
}

// Straight into the bitmap, so that it is the only whole copy of a picture.
Bitmap decoded(const std::string& bytes) {
  if (!isPng(bytes)) return decodeJpeg(bytes);
  Bitmap bitmap;
  return PngRows(bytes).readAll(bitmap) ? bitmap : Bitmap();
}

}  // namespace

Bitmap Bitmap::load(const std::string& path) {
  const auto bytes = pictureFile(path);
  return bytes ? decoded(*bytes) : Bitmap();
}

bool isOpaque(const Bitmap& bitmap) {
  return std::ranges::all_of(bitmap.pixels, [](Pixel pixel) { return pixel.a == 255; });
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

// A PNG's rows are read only as far as the lowest part, and only the parts are kept of them.
std::vector<Bitmap> loadParts(const std::string& path, const std::vector<PixelBox>& boxes) {
  const auto bytes = pictureFile(path);
  if (!bytes) return {};
  if (!isPng(*bytes)) {
    const Bitmap whole = decoded(*bytes);
    return whole.pixels.empty() ? std::vector<Bitmap>() : cut(whole, boxes);
  }
  PngRows rows(*bytes);
  if (!rows.isOpen()) return {};
  if (rows.isInterlaced()) {
    Bitmap whole;
    return rows.readAll(whole) ? cut(whole, boxes) : std::vector<Bitmap>();
  }
  std::vector<Bitmap> parts;
  int end = 0;
  for (const PixelBox& box : boxes) {
    parts.emplace_back(box.width, box.height);
    end = std::max(end, std::min(box.y + box.height, rows.height()));
  }
  std::vector<Pixel> row(rows.width());
  for (int y = 0; y < end; ++y) {
    if (!rows.next(row.data())) return {};
    cutRow(row.data(), rows.width(), y, boxes, parts);
  }
  for (Bitmap& part : parts) rows.premultiply(part);
  return parts;
}

// Row by row, so that no pixel is written twice.
Bitmap withBorder(const Bitmap& bitmap, bool isEdgeRepeated) {
  Bitmap bordered;
  bordered.width = bitmap.width + 2;
  bordered.height = bitmap.height + 2;
  std::vector<Pixel>& into = bordered.pixels;
  into.reserve(static_cast<size_t>(bordered.width) * bordered.height);
  for (int y = -1; y <= bitmap.height; ++y) {
    const int row = std::clamp(y, 0, bitmap.height - 1);
    if (row != y && !isEdgeRepeated) {
      into.resize(into.size() + bordered.width);
      continue;
    }
    const Pixel* const from = &bitmap.at(0, row);
    into.push_back(isEdgeRepeated ? from[0] : Pixel{});
    into.insert(into.end(), from, from + bitmap.width);
    into.push_back(isEdgeRepeated ? from[bitmap.width - 1] : Pixel{});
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
