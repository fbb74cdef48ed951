#pragma once

#include "platform/display/image.hpp"
#include "platform/display/shape.hpp"
#include "platform/display/text.hpp"

// The widget kit. Groups, containers, images, texts and scroll views are the platform's own. A constructor
// leaves its widget on the stage: `parent.add(cui::newButton({...})).at(x, y)`.
namespace cui {

// Dims the screen and swallows every touch; the default only blocks.
Shape newMaskLayer(Node parent, double alpha = 0.01);
Shape newMaskLayer(double alpha = 0.01);

struct Sprite9Options {
  std::string path;
  double width = 0, height = 0;  // 0 is the picture's own
  std::optional<Edges> edge;     // by default a third of each side
};
Image newSprite9Image(const Sprite9Options& options);
Edges defaultEdges(Size picture);

// Texts whose defaults differ from a plain one's: 22 points, white on grey.
struct EdgedTextOptions {
  double size = 22;
  Color color;
  Color edgeColor = Color::grey(0.5);
  double width = 0;
};
Text newStrokeText(const Shown& text, const EdgedTextOptions& options = {});
Text newShadowText(const Shown& text, const EdgedTextOptions& options = {});

inline bool containWith(Node node, Point point) { return node.contentBounds().contains(point); }

}  // namespace cui

namespace ui = cui;
namespace cUI = cui;
