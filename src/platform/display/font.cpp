#include "platform/display/font.hpp"

#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "platform/storage/resources.hpp"
#include "util/context.hpp"
#include "util/utf8.hpp"

namespace font {
namespace {

struct Face {
  Face() {
    const auto path = storage::locate(file);
    if (FT_Init_FreeType(&library) != 0 || !path || FT_New_Face(library, path->c_str(), 0, &face) != 0)
      return;
    ascent = static_cast<double>(face->ascender) / face->units_per_EM;
    descent = -static_cast<double>(face->descender) / face->units_per_EM;
  }
  ~Face() { FT_Done_FreeType(library); }

  double advanceInEms(char32_t character) {
    if (!face || character < U' ') return 0;
    const auto [entry, isNew] = advances.try_emplace(character);
    FT_Fixed units = 0;
    if (isNew && FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &units) == 0) {
      entry->second = static_cast<double>(units) / face->units_per_EM;
    }
    return entry->second;
  }

  FT_Library library = nullptr;
  FT_Face face = nullptr;
  double ascent = 0.9, descent = 0.25;
  std::unordered_map<char32_t, double> advances;
};

void widen(FT_Glyph& glyph, double pixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(state<Face>().library, &stroker) != 0) return;
  FT_Stroker_Set(stroker, std::lround(pixels * 64), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_Stroke(&glyph, stroker, true);
  FT_Stroker_Done(stroker);
}

Glyph copyOf(const FT_BitmapGlyphRec& rendered) {
  const FT_Bitmap& coverage = rendered.bitmap;
  Glyph glyph{render::Bitmap(coverage.width, coverage.rows), rendered.left, -rendered.top};
  for (int y = 0; y < glyph.bitmap.height; ++y) {
    for (int x = 0; x < glyph.bitmap.width; ++x) {
      const uint8_t level = coverage.buffer[y * coverage.pitch + x];
      glyph.bitmap.at(x, y) = {level, level, level, level};
    }
  }
  return glyph;
}

}  // namespace

bool isAvailable() { return state<Face>().face != nullptr; }
double usableSize(double size) { return size >= 1 ? std::min(size, 200.0) : 1; }
double advance(char32_t character, double size) {
  return state<Face>().advanceInEms(character) * usableSize(size);
}
double textWidth(std::string_view text, double size) {
  double width = 0;
  for (const char32_t character : utf8::decode(text)) width += advance(character, size);
  return width;
}

double lineHeight(double size) {
  return std::round((state<Face>().ascent + state<Face>().descent) * usableSize(size));
}
double ascent(double size) { return state<Face>().ascent * usableSize(size); }

static bool isClosingMark(char32_t character) {
  return std::u32string_view(U"，。！？；：、）》”").find(character) != std::u32string_view::npos;
}

// No line begins with a closing mark: the character before it comes along.
static void carryLast(Line& from, Line& to, double size) {
  if (from.characters.size() < 3) return;
  to.characters = from.characters.back();
  to.width = advance(from.characters.back(), size);
  from.characters.pop_back();
  from.width -= to.width;
}

std::vector<Line> wrap(std::u32string_view text, double size, double width) {
  std::vector<Line> lines(1);
  for (const char32_t character : text) {
    const double step = advance(character, size);
    const bool isFull =
        width > 0 && !lines.back().characters.empty() && lines.back().width + step > width + 1e-6;
    if (character == U'\n' || isFull) lines.emplace_back();
    if (character == U'\n') continue;
    if (isFull && isClosingMark(character)) carryLast(lines[lines.size() - 2], lines.back(), size);
    lines.back().characters += character;
    lines.back().width += step;
  }
  return lines;
}

Glyph rasterize(char32_t character, double pixelSize, double outline) {
  const FT_Face face = state<Face>().face;
  FT_Glyph shape = nullptr;
  if (!face || character <= U' ' || FT_Set_Char_Size(face, 0, std::lround(pixelSize * 64), 72, 72) != 0 ||
      FT_Load_Char(face, character, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &shape) != 0) {
    return {};
  }
  if (outline > 0) widen(shape, outline);
  Glyph glyph;
  if (FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
    glyph = copyOf(*reinterpret_cast<FT_BitmapGlyph>(shape));
  }
  FT_Done_Glyph(shape);
  return glyph;
}

}  // namespace font
