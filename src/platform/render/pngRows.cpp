#include "platform/render/pngRows.hpp"

#include <png.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

namespace render {
namespace {

struct Source {
  std::string_view bytes;
  size_t at = 0;
};

void readSource(png_structp png, png_bytep to, size_t count) {
  auto& source = *static_cast<Source*>(png_get_io_ptr(png));
  if (count > source.bytes.size() - source.at) png_error(png, "cut short");
  std::memcpy(to, source.bytes.data() + source.at, count);
  source.at += count;
}

// Damage ends the reading without a word: the caller logs the picture that failed.
void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onWarning(png_structp, png_const_charp) {}

// round(level * alpha / 255) without a division, exact for every pair of bytes: of p = level * alpha + 128,
// (p + (p >> 8)) >> 8. Each channel's product fits in 16 bits, so red and blue are taken together in the
// lanes of one word, and whole pixels at a time, which the compiler vectorises.
uint32_t premultiplied(uint32_t pixel) {
  constexpr uint32_t lanes = 0x00FF00FF, halves = 0x00800080;
  const uint32_t alpha = pixel >> 24;
  uint32_t redBlue = (pixel & lanes) * alpha + halves;
  redBlue = ((redBlue + ((redBlue >> 8) & lanes)) >> 8) & lanes;
  uint32_t green = (pixel >> 8 & 0xFF) * alpha + 0x80;
  green = (green + (green >> 8)) >> 8;
  return redBlue | green << 8 | alpha << 24;
}

// Straight alpha to premultiplied, in place.
void premultiply(Pixel* pixels, int count) {
  static_assert(sizeof(Pixel) == sizeof(uint32_t) && std::endian::native == std::endian::little);
  for (int x = 0; x < count; ++x)
    pixels[x] = std::bit_cast<Pixel>(premultiplied(std::bit_cast<uint32_t>(pixels[x])));
}

}  // namespace

struct PngRows::Reader {
  Source source;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }
};

PngRows::PngRows(std::string_view bytes) : reader_(std::make_unique<Reader>()) {
  reader_->source.bytes = bytes;
  png_structp png = reader_->png;
  png_infop info = reader_->info;
  if (!info || setjmp(png_jmpbuf(png))) return;
  png_set_read_fn(png, &reader_->source, readSource);
  png_set_user_limits(png, maxSide, maxSide);
  png_read_info(png, info);
  const png_byte kind = png_get_color_type(png, info);
  isOpaque_ = !(kind & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS);
  // Every kind as red, green, blue and alpha in a byte each.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
  passes_ = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  width_ = static_cast<int>(png_get_image_width(png, info));
  height_ = static_cast<int>(png_get_image_height(png, info));
  isOpen_ = png_get_rowbytes(png, info) == static_cast<size_t>(width_) * sizeof(Pixel);
}

PngRows::~PngRows() = default;

bool PngRows::next(Pixel* row) {
  if (!isOpen_ || passes_ > 1 || setjmp(png_jmpbuf(reader_->png))) return isOpen_ = false;
  png_read_row(reader_->png, reinterpret_cast<png_bytep>(row), nullptr);
  return true;
}

void PngRows::premultiply(Bitmap& kept) const {
  if (!isOpaque_) render::premultiply(kept.pixels.data(), static_cast<int>(kept.pixels.size()));
}

bool PngRows::readAll(Bitmap& bitmap) {
  if (!isOpen_) return false;
  bitmap = Bitmap(width_, height_);
  if (setjmp(png_jmpbuf(reader_->png))) return isOpen_ = false;
  for (int pass = 0; pass < passes_; ++pass) {
    for (int y = 0; y < height_; ++y)
      png_read_row(reader_->png, reinterpret_cast<png_bytep>(&bitmap.at(0, y)), nullptr);
  }
  premultiply(bitmap);
  return true;
}

}  // namespace render
