#pragma once

#include <string_view>

#include "platform/render/bitmap.hpp"

namespace render {

// Decodes a JPEG held in memory straight into the bitmap, opaque: a background is in memory once, not twice.
// False for a file that is damaged, of a kind it cannot turn into red, green and blue, or larger than any
// picture may be.
bool readJpeg(std::string_view file, Bitmap& bitmap);

}  // namespace render
