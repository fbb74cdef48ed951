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

// round(level * alpha / 255) without a division, exact for every pair of bytes.
uint8_t times(unsigned level, unsigned alpha) {
  const unsigned product = level * alpha + 128;
  return static_cast<uint8_t>((product + (product >> 8)) >> 8);
}

// Straight alpha to premultiplied, in place.
void premultiply(Pixel* row, int width) {
  auto* bytes = reinterpret_cast<uint8_t*>(row);
  for (int x = 0; x < 4 * width; x += 4) {
    const unsigned alpha = bytes[x + 3];
    bytes[x] = times(bytes[x], alpha);
    bytes[x + 1] = times(bytes[x + 1], alpha);
    bytes[x + 2] = times(bytes[x + 2], alpha);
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

// No picture is shown larger; a header that claims more is damage, and would ask for gigabytes.
bool isShowable(std::string_view bytes) {
  constexpr uint32_t maxSide = 8192;
  const auto [width, height] = sizeInHeader(bytes);
  return width > 0 && height > 0 && width <= maxSide && height <= maxSide;
}

// Only PNGs and JPEGs are pictures, not even a file that became something else after its header was read.
Surface decode(const std::string& path) {
  const auto bytes = filelib::read(path);
  Surface none(nullptr, SDL_FreeSurface);
  if (!bytes || !(isJpeg(*bytes) || (isPng(*bytes) && hasWholeChunks(*bytes))) || !isShowable(*bytes))
    return none;
  SDL_RWops* file = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
  if (!file) return none;
  // Each kind by its own loader: a file is never tried as every kind the library knows.
  Surface surface(isPng(*bytes) ? IMG_LoadPNG_RW(file) : IMG_LoadJPG_RW(file), SDL_FreeSurface);
  SDL_RWclose(file);
  return surface;
}

// Row by row into premultiplied pixels, so that the decoder's surface is the only whole copy of a picture.
class SurfaceRows {
 public:
  explicit SurfaceRows(SDL_Surface& surface) : surface_(surface) {
    const Uint32 format = surface.format->format;
    // A grey PNG with one clear level comes from the loader as pairs of grey and alpha, under a name of
    // colours that no PNG or JPEG is given otherwise.
    isGreyAndAlpha_ = format == SDL_PIXELFORMAT_RGB565;
    Uint32 key = 0;
    hasKey_ = !isGreyAndAlpha_ && SDL_GetColorKey(&surface, &key) == 0;
    key_ = key;
    if (hasKey_) SDL_GetRGB(key, surface.format, &keyed_.r, &keyed_.g, &keyed_.b);
    isOpaque_ = !hasKey_ && !isGreyAndAlpha_ && !SDL_ISPIXELFORMAT_ALPHA(format) &&
                !SDL_ISPIXELFORMAT_INDEXED(format);
  }

  int width() const { return surface_.w; }
  int height() const { return surface_.h; }
  // A palette of fewer than eight bits a pixel, which neither loader makes, is refused.
  bool isReadable() const {
    const Uint32 format = surface_.format->format;
    return format == SDL_PIXELFORMAT_INDEX8 ? surface_.format->palette != nullptr
                                            : !SDL_ISPIXELFORMAT_INDEXED(format);
  }

  // Columns `first` to `last` of row `y`.
  void read(int y, int first, int last, Pixel* to) const {
    const auto* row =
        static_cast<const uint8_t*>(surface_.pixels) + static_cast<ptrdiff_t>(y) * surface_.pitch;
    const int count = last - first;
    if (surface_.format->format == SDL_PIXELFORMAT_INDEX8) {
      readIndexed(row + first, count, to);
    } else {
      convert(row + first * surface_.format->BytesPerPixel, count, to);
    }
    if (!isOpaque_) premultiply(to, count);
  }

 private:
  void convert(const uint8_t* from, int count, Pixel* to) const {
    switch (surface_.format->format) {
      case SDL_PIXELFORMAT_RGB24:
        for (int x = 0; x < count; ++x) to[x] = {from[3 * x], from[3 * x + 1], from[3 * x + 2], 255};
        break;
      case SDL_PIXELFORMAT_RGBA32: std::memcpy(to, from, sizeof(Pixel) * count); break;
      case SDL_PIXELFORMAT_RGB565:
        for (int x = 0; x < count; ++x) to[x] = {from[2 * x], from[2 * x], from[2 * x], from[2 * x + 1]};
        break;
      default:
        SDL_ConvertPixels(count, 1, surface_.format->format, from, surface_.pitch, SDL_PIXELFORMAT_RGBA32, to,
                          count * static_cast<int>(sizeof(Pixel)));
    }
    if (hasKey_) clearKeyed(to, count);
  }

  void readIndexed(const uint8_t* row, int count, Pixel* to) const {
    const SDL_Palette& palette = *surface_.format->palette;
    for (int x = 0; x < count; ++x) {
      const bool isClear = row[x] >= palette.ncolors || (hasKey_ && row[x] == key_);
      const SDL_Color color = isClear ? SDL_Color{} : palette.colors[row[x]];
      to[x] = {color.r, color.g, color.b, color.a};
    }
  }

  void clearKeyed(Pixel* row, int count) const {
    for (int x = 0; x < count; ++x) {
      if (row[x].r == keyed_.r && row[x].g == keyed_.g && row[x].b == keyed_.b) row[x] = {};
    }
  }

  SDL_Surface& surface_;
  bool isGreyAndAlpha_ = false, hasKey_ = false, isOpaque_ = false;
  Uint32 key_ = 0;
  Pixel keyed_;
};

// Where the part's columns lie in a row of the picture.
void copyColumns(const SurfaceRows& rows, int y, const PixelBox& box, Pixel* to) {
  const int first = std::clamp(box.x, 0, rows.width()), last = std::clamp(box.x + box.width, 0, rows.width());
  if (last > first) rows.read(y, first, last, to + (first - box.x));
}

}  // namespace

// The rows are converted byte by byte, which the compiler vectorises; a page of a map is two million pixels.
Bitmap Bitmap::load(const std::string& path) {
  const Surface file = decode(path);
  if (!file) return {};
  const SurfaceRows rows(*file);
  if (!rows.isReadable()) return {};
  Bitmap bitmap(rows.width(), rows.height());
  for (int y = 0; y < bitmap.height; ++y) rows.read(y, 0, bitmap.width, &bitmap.at(0, y));
  return bitmap;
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

// The surface is let go as soon as the parts are cut.
std::vector<Bitmap> loadParts(const std::string& path, const std::vector<PixelBox>& boxes) {
  const Surface file = decode(path);
  if (!file) return {};
  const SurfaceRows rows(*file);
  if (!rows.isReadable()) return {};
  std::vector<Bitmap> parts;
  for (const PixelBox& box : boxes) {
    Bitmap& part = parts.emplace_back(box.width, box.height);
    for (int y = std::max(box.y, 0); y < std::min(box.y + box.height, rows.height()); ++y)
      copyColumns(rows, y, box, &part.at(0, y - box.y));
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
