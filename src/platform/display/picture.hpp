#pragma once

#include <string>

#include "platform/display/geometry.hpp"
#include "platform/storage/resources.hpp"

namespace display {

// A PNG or JPEG file, known by its header alone until it is drawn. It lasts as long as the context.
struct Picture {
  std::string name;
  std::string path;
  Size size;
  // A sheet of frames that are shown a few at a time, and never all together: each frame drawn is kept
  // alone, not the whole sheet.
  bool isCutByFrame = false;
};

// Null for a file that is missing or is no picture.
const Picture* findPicture(const Resource& resource);
// The same, and the lack is logged as an error.
const Picture* requirePicture(const Resource& resource);
void cutByFrame(const Picture& picture);

}  // namespace display
