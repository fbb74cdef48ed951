/*
 * Checks the outline computed for a picture: a box in fractions of the picture's size, with its
 * four corners cut off. Each case is painted from a predicate, then tested both ways: the outline
 * must be small enough to leave out clear parts, yet hold every shown pixel with its margin.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/render/bitmap.hpp"

namespace {

using render::Bitmap, render::Outline, render::Pixel;

Bitmap paint(int width, int height, const std::function<bool(int, int)>& isShown,
             Pixel shown = {9, 9, 9, 255}) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      if (isShown(x, y)) bitmap.at(x, y) = shown;
  return bitmap;
}

// In pixels: whether the point lies in the box with its corners cut.
bool isInside(const Outline& outline, const Bitmap& bitmap, double x, double y) {
  const Bounds box{outline.box.xMin * bitmap.width, outline.box.yMin * bitmap.height,
                   outline.box.xMax * bitmap.width, outline.box.yMax * bitmap.height};
  if (!box.contains(Point{x, y})) return false;
  // Each runs from 0 at a side of the box to 1 at its middle. With a cut of 0.5, a point at 0.2
  // and 0.2 sums to 0.4 and lies in a cut corner.
  const double across = std::min(x - box.xMin, box.xMax - x) / (box.width() / 2),
               down = std::min(y - box.yMin, box.yMax - y) / (box.height() / 2);
  return across + down >= outline.cut - 1e-9;
}

// Each cut corner is a triangle of cut² / 8 of the box, the four together cut² / 2: a cut of 1
// leaves a diamond of half the box.
double area(const Outline& outline) {
  return outline.box.width() * outline.box.height() * (1 - outline.cut * outline.cut / 2);
}

// Filtering reads one pixel past what shows: each shown pixel, widened by one on every side, must stay
// inside.
TEST(Outline, HoldsEveryShownPixelWithTheOneFilteringReadsAndCutsWhatIsClear) {
  const struct {
    const char* name;
    Bitmap bitmap;
    double mostArea;
  } cases[] = {
      {"opaque", paint(30, 20, [](int, int) { return true; }), 1},
      {"diamond",
       paint(120, 64, [](int x, int y) { return std::abs(x - 59.5) / 60 + std::abs(y - 31.5) / 32 <= 1; }),
       0.6},
      {"diamond outline",
       paint(120, 64,
             [](int x, int y) {
               const double reach = std::abs(x - 59.5) / 60 + std::abs(y - 31.5) / 32;
               return reach <= 1 && reach > 0.9;
             }),
       0.6},
      {"dot with clear margins", paint(100, 100, [](int x, int y) { return x == 70 && y == 20; }), 0.01},
      {"glow of light alone",
       paint(50, 50, [](int x, int y) { return x > 20 && x < 30 && y > 20 && y < 30; }, {200, 100, 0, 0}),
       0.1},
      {"corner dots keep the corners",
       paint(80, 80, [](int x, int y) { return (x == 0 || x == 79) && y == 0; }), 1},
  };
  for (const auto& [name, bitmap, mostArea] : cases) {
    SCOPED_TRACE(name);
    const Outline outline = render::outlineOf(bitmap);
    EXPECT_LE(area(outline), mostArea);
    for (int y = 0; y < bitmap.height; ++y)
      for (int x = 0; x < bitmap.width; ++x) {
        const Pixel pixel = bitmap.at(x, y);
        // Colour without alpha still counts as shown, as in the glow case.
        if ((pixel.r | pixel.g | pixel.b | pixel.a) == 0) continue;
        // Pixel x spans x to x + 1, so widened by one it runs from x - 1 to x + 2. The outline is
        // convex, so testing the four corners is enough.
        for (const auto [dx, dy] : {std::pair{-1, -1}, {2, -1}, {-1, 2}, {2, 2}}) {
          const double cornerX = std::clamp<double>(x + dx, 0, bitmap.width),
                       cornerY = std::clamp<double>(y + dy, 0, bitmap.height);
          ASSERT_TRUE(isInside(outline, bitmap, cornerX, cornerY)) << "pixel " << x << ", " << y;
        }
      }
  }
}

TEST(Outline, OfAClearPictureIsEmpty) { EXPECT_TRUE(render::outlineOf(Bitmap(20, 10)).box.isEmpty()); }

}  // namespace
