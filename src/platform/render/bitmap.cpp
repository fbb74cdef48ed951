#include "platform/render/bitmap.hpp"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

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

}  // namespace

// Files are read straight into premultiplied pixels: a large sheet is copied once, not three times.
Bitmap Bitmap::load(const std::string& path) {
  Surface file(IMG_Load(path.c_str()), SDL_FreeSurface);
  if (!file) return {};
  const Uint32 format = file->format->format;
  if (format != SDL_PIXELFORMAT_RGBA32 && format != SDL_PIXELFORMAT_RGB24) {
    file.reset(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!file) return {};
  }
  const bool isOpaque = format == SDL_PIXELFORMAT_RGB24;
  Bitmap bitmap(file->w, file->h);
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* from = static_cast<const uint8_t*>(file->pixels) + static_cast<ptrdiff_t>(y) * file->pitch;
    Pixel* to = &bitmap.at(0, y);
    if (isOpaque) {
      for (int x = 0; x < bitmap.width; ++x, from += 3) to[x] = {from[0], from[1], from[2], 255};
      continue;
    }
    std::memcpy(to, from, bitmap.width * sizeof(Pixel));
    for (int x = 0; x < bitmap.width; ++x) {
      if (to[x].a != 255) to[x] = scaled(to[x], to[x].a, 255);
    }
  }
  return bitmap;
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
  const std::string draft = path + ".saving";
  filelib::makeDir(filelib::folderOf(path));
  const int status =
      isJpeg ? IMG_SaveJPG(surface.get(), draft.c_str(), 90) : IMG_SavePNG(surface.get(), draft.c_str());
  return status == 0 && filelib::move(draft, path);
}

}  // namespace render
