#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/geometry.hpp"

namespace render {

// No picture is shown larger; a file that claims more is damage, and would ask for gigabytes.
constexpr int maxSide = 8192;

// Colour multiplied by alpha.
struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height) : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

  // Empty when the file cannot be decoded.
  static Bitmap load(const std::string& path);
  // A JPEG for a path that ends in ".jpg", else a PNG.
  bool save(const std::string& path) const;

  Pixel& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Pixel& at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

  int width = 0, height = 0;
  std::vector<Pixel> pixels;
};

// Whether every pixel is at full alpha.
bool isOpaque(const Bitmap& bitmap);

// Where a bitmap shows anything, in fractions of its sides: a box whose corners are cut off by lines parallel
// to its diagonals, `cut` of the way to its middle; empty where it shows nothing. Drawn no further, it looks
// the same for fewer pixels.
struct Outline {
  Bounds box{0, 0, 1, 1};
  double cut = 0;
};
Outline outlineOf(const Bitmap& bitmap);

// In pixels of a picture.
struct PixelBox {
  int x, y, width, height;
  bool operator==(const PixelBox&) const = default;
};

// Parts of the picture in a file, clear where they reach past it; empty when it cannot be decoded. Those of a
// PNG are cut from its rows as they pass: the whole picture is never held.
std::vector<Bitmap> loadParts(const std::string& path, const std::vector<PixelBox>& boxes);

// With a border of one pixel, which filtering reads past the edge: the edge repeated, or clear.
Bitmap withBorder(const Bitmap& bitmap, bool isEdgeRepeated);
// Stretched to that size, as a texture would be over a place of that size.
Bitmap fitted(Bitmap bitmap, int width, int height);

}  // namespace render
