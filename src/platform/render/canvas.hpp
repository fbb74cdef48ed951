#pragma once

#include <span>

#include "platform/display/color.hpp"
#include "platform/render/textures.hpp"

namespace display {
class Object;
}
namespace font {
struct Line;
}

namespace render {

// What an object inherits from those above it.
struct State {
  Matrix matrix;  // to pixels
  Color tint;
  double grey = 0;
  bool isAdditive = false;
  Bounds clip;
  const Masks* masks = nullptr;
  bool isWithinClip = false;  // all that the object may draw, so what it holds is not weighed again
};

struct GlyphPaint {
  double size, outline;
  Color top, bottom;
};

// Lines of a text one below the other, each moved across by `slack` of what it leaves of `width`.
struct TextLines {
  std::span<const font::Line> lines;
  Point topLeft;
  double width, slack, lineStep;
};

using Quad = std::array<Point, 4>;

// Turns a display tree into batches.
class Canvas {
 public:
  Canvas(Textures& textures, DrawList& list) : textures_(textures), list_(list) {}

  // `view` maps the coordinates of the object's parent to pixels.
  void drawTree(const display::Object& object, const Matrix& view, const Bounds& clip);

  void drawPicture(const State& state, const display::Picture& picture, const Bounds& source,
                   const Bounds& box, Color color);
  struct Piece {
    Bounds source, box;
  };
  // As `drawPicture` for each, finding the picture's texture once.
  void drawPieces(const State& state, const display::Picture& picture, std::span<const Piece> pieces,
                  Color color);
  // The first two corners take the first colour.
  void drawSolid(const State& state, const Quad& corners, Color first, Color second);
  // At the size the lines were wrapped at.
  void drawGlyphs(const State& state, const TextLines& text, const GlyphPaint& paint);

 private:
  void drawObject(const display::Object& object, const State& inherited);
  void join();
  void pushMask(Masks& masks, const display::Picture* picture, const Matrix& toPixels, const Bounds& area);
  double glyphScale(const Matrix& matrix) const;
  struct Pen;
  void drawLine(const Pen& pen, const font::Line& line, Point topLeft);
  void drawOutlined(const State& state, const Region& region, const Bounds& box, Color color);
  // The first two corners take the first of the shades.
  void addQuad(const State& state, const Quad& pixels, const Bounds& covered, TextureId texture,
               const Quad& uvs, std::pair<Color, Color> shades);
  // Into that batch, in colours already tinted.
  void put(size_t batch, const State& state, const Quad& pixels, const Quad& uvs,
           std::pair<Pixel, Pixel> colors, const Bounds& covered);
  // For so many quads that together cover that much.
  size_t batchFor(const State& state, TextureId texture, const Bounds& covered, int quads = 1);

  Textures& textures_;
  DrawList& list_;
  double viewScale_ = 1;
};

}  // namespace render
