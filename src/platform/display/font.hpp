#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/bitmap.hpp"

// The game's one typeface. Measures scale exactly with the size, so a text's width is the sum of its parts'.
namespace font {

constexpr const char* file = "assets/pglh.ttf";

bool isAvailable();
// Sizes can come from outside; none is drawn beyond these bounds.
double usableSize(double size);
double advance(char32_t character, double size);
double textWidth(std::string_view text, double size);
double lineHeight(double size);
double ascent(double size);

struct Line {
  std::u32string characters;
  std::vector<double> advances;  // one for each character, at the size it was wrapped at
  double width = 0;
};

// Breaks at "\n" and, with a width above 0, before the character that would pass it. At least one line.
std::vector<Line> wrap(std::u32string_view text, double size, double width);

struct Glyph {
  render::Bitmap bitmap;
  int left = 0, top = 0;  // from the pen, on the baseline
};

// White; widened all round by `outline` pixels.
Glyph rasterize(char32_t character, double pixelSize, double outline);
// The typeface's file; empty when there is none.
const std::string& path();
// As `rasterize`, from the file at `path`, on any thread.
Glyph rasterizeApart(const std::string& path, char32_t character, double pixelSize, double outline);

}  // namespace font
