#pragma once

#include <memory>
#include <string_view>

#include "platform/render/bitmap.hpp"

namespace render {

// The rows of a PNG in turn, so that a caller keeps only what it needs of them. Damage found on the way ends
// the reading.
class PngRows {
 public:
  // The bytes outlive the reader.
  explicit PngRows(std::string_view bytes);
  ~PngRows();
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  bool isOpen() const { return isOpen_; }
  int width() const { return width_; }
  int height() const { return height_; }
  // Rows come in passes: each is whole only once all have passed.
  bool isInterlaced() const { return passes_ > 1; }
  // The next row of a picture that is not interlaced, in straight alpha as the file holds it; false on
  // damage.
  bool next(Pixel* row);
  // What was kept of those rows, premultiplied: only that, which is often far less than the rows.
  void premultiply(Bitmap& kept) const;
  // Every row of any picture, premultiplied; false on damage.
  bool readAll(Bitmap& bitmap);

 private:
  struct Reader;
  std::unique_ptr<Reader> reader_;
  bool isOpen_ = false, isOpaque_ = false;
  int width_ = 0, height_ = 0, passes_ = 1;
};

}  // namespace render
