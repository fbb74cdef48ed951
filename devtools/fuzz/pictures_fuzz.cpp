// A downloaded picture, read as a screen reads it: known by its header, then decoded whole, and cut into
// frames as a sheet of figures is. Where both decode, each frame holds what the whole picture holds there.
#include "platform/display/picture.hpp"
#include "platform/render/bitmap.hpp"
#include "platform/storage/resources.hpp"
#include "support.hpp"
#include "util/filelib.hpp"

namespace {

bool isSame(const render::Pixel& a, const render::Pixel& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

void compare(const render::Bitmap& whole, const render::Bitmap& part, const render::PixelBox& box) {
  for (int y = 0; y < box.height; ++y) {
    for (int x = 0; x < box.width; ++x) {
      const int wholeX = box.x + x, wholeY = box.y + y;
      const bool isInside = wholeX >= 0 && wholeY >= 0 && wholeX < whole.width && wholeY < whole.height;
      if (!isSame(part.at(x, y), isInside ? whole.at(wholeX, wholeY) : render::Pixel{}))
        fuzz::fail("a frame differs from the whole picture");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const fuzz::Client client;
  if (!filelib::write(storage::temporaryPath("picture"), fuzz::bytes(data, size)))
    fuzz::fail("cannot write the picture");
  const display::Picture* picture = display::findPicture({"picture", BaseDir::temporary});
  if (!picture) return 0;
  const std::string& path = picture->path;
  const render::Bitmap whole = render::Bitmap::load(path);
  const std::vector<render::PixelBox> boxes{{0, 0, 3, 2}, {1, 1, 5, 40}, {-2, 1, 4, 4}};
  const std::vector<render::Bitmap> parts = render::loadParts(path, boxes);
  if (!parts.empty() && parts.size() != boxes.size()) fuzz::fail("frames went missing");
  if (whole.pixels.empty() || parts.empty()) return 0;
  for (size_t at = 0; at < boxes.size(); ++at) compare(whole, parts[at], boxes[at]);
  return 0;
}
