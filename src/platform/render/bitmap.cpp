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

Bitmap Bitmap::load(const std::string& path) {
  const Surface file(IMG_Load(path.c_str()), SDL_FreeSurface);
  const Surface rgba(file ? SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                     SDL_FreeSurface);
  if (!rgba) return {};
  Bitmap bitmap(rgba->w, rgba->h);
  for (int y = 0; y < bitmap.height; ++y) {
    std::memcpy(&bitmap.at(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                bitmap.width * sizeof(Pixel));
  }
  if (file->format->format == SDL_PIXELFORMAT_RGB24) return bitmap;
  for (Pixel& pixel : bitmap.pixels) {
    if (pixel.a != 255) pixel = scaled(pixel, pixel.a, 255);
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
