#pragma once

#include <string_view>

#include "platform/render/bitmap.hpp"

struct png_struct_def;
struct png_info_def;

namespace render {

// Reads a PNG held in memory a row at a time, as premultiplied pixels: a large sheet is decoded straight into
// where it goes, and parts of one are cut from its rows as they pass without the whole being held.
class PngRows {
 public:
  explicit PngRows(std::string_view file);
  ~PngRows();
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  // False for a file that is no PNG, or one larger than any picture may be.
  bool isOpen() const { return isOpen_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Its rows come only with the whole.
  bool isInterlaced() const { return isInterlaced_; }
  // The next `width()` pixels; false once the file is found damaged.
  bool readRow(Pixel* row);
  bool readAll(Bitmap& bitmap);

 private:
  struct Source {
    std::string_view bytes;
    size_t at = 0;
  };

  bool open();

  Source source_;
  png_struct_def* png_ = nullptr;
  png_info_def* info_ = nullptr;
  bool isOpen_ = false, isInterlaced_ = false;
  int width_ = 0, height_ = 0;
};

}  // namespace render
