#include "platform/render/pngRows.hpp"

#include <png.h>

#include <cstring>
#include <vector>

namespace render {
namespace {

// No picture is shown larger; a header that claims more is damage, and would ask for gigabytes.
constexpr png_uint_32 maxSide = 8192;

[[noreturn]] void onError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void onWarning(png_structp, png_const_charp) {}

}  // namespace

PngRows::PngRows(std::string_view file) : source_{file} {
  png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, onError, onWarning);
  info_ = png_ ? png_create_info_struct(png_) : nullptr;
  isOpen_ = info_ && open();
}

PngRows::~PngRows() { png_destroy_read_struct(&png_, &info_, nullptr); }

bool PngRows::open() {
  if (setjmp(png_jmpbuf(png_))) return false;
  png_set_user_limits(png_, maxSide, maxSide);
  png_set_read_fn(png_, &source_, [](png_structp png, png_bytep to, size_t count) {
    auto& source = *static_cast<Source*>(png_get_io_ptr(png));
    if (count > source.bytes.size() - source.at) png_error(png, "cut short");
    std::memcpy(to, source.bytes.data() + source.at, count);
    source.at += count;
  });
  png_read_info(png_, info_);
  // Every kind of PNG comes out as eight bits of red, green, blue and alpha.
  png_set_expand(png_);
  png_set_strip_16(png_);
  png_set_gray_to_rgb(png_);
  png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
  isInterlaced_ = png_set_interlace_handling(png_) > 1;
  png_read_update_info(png_, info_);
  width_ = static_cast<int>(png_get_image_width(png_, info_));
  height_ = static_cast<int>(png_get_image_height(png_, info_));
  return png_get_rowbytes(png_, info_) == static_cast<size_t>(width_) * sizeof(Pixel);
}

bool PngRows::readRow(Pixel* row) {
  if (!isOpen_ || isInterlaced_) return false;
  if (setjmp(png_jmpbuf(png_))) return isOpen_ = false;
  png_read_row(png_, reinterpret_cast<png_bytep>(row), nullptr);
  premultiply(row, width_);
  return true;
}

bool PngRows::readAll(Bitmap& bitmap) {
  if (!isOpen_) return false;
  bitmap = Bitmap(width_, height_);
  std::vector<png_bytep> rows(height_);
  for (int y = 0; y < height_; ++y) rows[y] = reinterpret_cast<png_bytep>(&bitmap.at(0, y));
  if (setjmp(png_jmpbuf(png_))) return isOpen_ = false;
  png_read_image(png_, rows.data());
  for (int y = 0; y < height_; ++y) premultiply(&bitmap.at(0, y), width_);
  return true;
}

}  // namespace render
