#include "platform/render/jpegRows.hpp"

// The library's header needs the standard types declared first.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace render {
namespace {

struct Failure {
  jpeg_error_mgr manager;
  std::jmp_buf jump;
};

// Damage ends the reading without a word: the caller logs the picture that failed.
[[noreturn]] void onError(j_common_ptr info) { std::longjmp(reinterpret_cast<Failure*>(info->err)->jump, 1); }
void onMessage(j_common_ptr, int) {}

// Inks stored inverted, as those who write them do, and so the lightness of each in a byte.
void fromInks(Pixel* row, int width) {
  for (int x = 0; x < width; ++x) {
    const auto [cyan, magenta, yellow, black] = row[x];
    const auto light = [black](unsigned ink) { return static_cast<uint8_t>((ink * black + 127) / 255); };
    row[x] = {light(cyan), light(magenta), light(yellow), 255};
  }
}

// Its header read and its decoding begun; no object with a destructor lives where a failure jumps back to.
class Reader {
 public:
  explicit Reader(std::string_view bytes) {
    info_.err = jpeg_std_error(&failure_.manager);
    failure_.manager.error_exit = onError;
    failure_.manager.emit_message = onMessage;
    jpeg_create_decompress(&info_);
    if (setjmp(failure_.jump)) return;
    jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    jpeg_read_header(&info_, TRUE);
    // Markers without a length can hide the frame from a walk over the header: its size is taken from here.
    if (info_.image_width > maxSide || info_.image_height > maxSide) return;
    isInks_ = info_.jpeg_color_space == JCS_CMYK || info_.jpeg_color_space == JCS_YCCK;
    info_.out_color_space = isInks_ ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&info_);
    isOpen_ = info_.output_components == 4;
  }
  ~Reader() { jpeg_destroy_decompress(&info_); }
  Reader(const Reader&) = delete;
  Reader& operator=(const Reader&) = delete;

  bool isOpen() const { return isOpen_; }
  int width() const { return static_cast<int>(info_.output_width); }
  int height() const { return static_cast<int>(info_.output_height); }

  bool read(Bitmap& bitmap) {
    if (setjmp(failure_.jump)) return false;
    while (info_.output_scanline < info_.output_height) {
      Pixel* row = &bitmap.at(0, static_cast<int>(info_.output_scanline));
      auto* bytes = reinterpret_cast<JSAMPROW>(row);
      jpeg_read_scanlines(&info_, &bytes, 1);
      if (isInks_) fromInks(row, bitmap.width);
    }
    return true;
  }

 private:
  jpeg_decompress_struct info_{};
  Failure failure_{};
  bool isOpen_ = false, isInks_ = false;
};

}  // namespace

Bitmap decodeJpeg(std::string_view bytes) {
  Reader reader(bytes);
  if (!reader.isOpen()) return {};
  Bitmap bitmap(reader.width(), reader.height());
  return reader.read(bitmap) ? bitmap : Bitmap();
}

}  // namespace render
