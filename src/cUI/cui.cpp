/*
 * Thin builders over the platform's display calls, which fill in the kit's defaults for blocking
 * layers, nine-slice images and edged texts and return plain display handles.
 */
#include "cUI/cui.hpp"

#include <cmath>

namespace cui {

Shape newMaskLayer(Node parent, double alpha) { return parent.add(newMaskLayer(alpha)); }

Shape newMaskLayer(double alpha) {
  const Shape layer = newRect(3 * _W, 3 * _H).at(_MW, _MH).setFillColor(Color::black()).setAlpha(alpha);
  return layer.swallowTouches().as<Shape>();
}

Edges defaultEdges(Size picture) {
  const double across = std::floor(picture.width / 3), down = std::floor(picture.height / 3);
  // Left and bottom take what rounding leaves over: a width of 32 gives 10 on the right and 12 on
  // the left, with 10 for the middle.
  return {
      .top = down, .right = across, .bottom = picture.height - 2 * down, .left = picture.width - 2 * across};
}

Image newSprite9Image(const Sprite9Options& options) {
  const Image image = newImage(options.path);
  // Read before the edges and size are set, since it supplies the default for both; each side
  // falls back separately.
  const Size own{image.width(), image.height()};
  return image.setEdges(options.edge.value_or(defaultEdges(own)))
      .setSize(options.width > 0 ? options.width : own.width,
               options.height > 0 ? options.height : own.height);
}

Text newStrokeText(const Shown& text, const EdgedTextOptions& options) {
  return newText(text, {.size = options.size,
                        .color = options.color,
                        .width = options.width,
                        .strokeColor = options.edgeColor});
}

Text newShadowText(const Shown& text, const EdgedTextOptions& options) {
  return newText(text, {.size = options.size,
                        .color = options.color,
                        .width = options.width,
                        .shadowColor = options.edgeColor});
}

}  // namespace cui
