#pragma once

#include <string_view>

#include "platform/render/bitmap.hpp"

namespace render {

// A JPEG's rows straight into the bitmap, opaque; empty when the file is damaged.
Bitmap decodeJpeg(std::string_view bytes);

}  // namespace render
