#pragma once

#include "platform/display/node.hpp"

struct NumImgOptions {
  Shown num = 0;
  int imgType = 1;     // the glyph folder
  bool isNew = false;  // of the new art
  double xSpan = 0, ySpan = 0;
  bool isVertical = false;
  Node parent;
  double x = 0, y = 0;
};

namespace gUI {

// One picture a character, from the group's origin on. A character that the folder lacks is logged and left
// out.
Node createNumImg(const NumImgOptions& options);
// A server's number on a badge, whose origin is its left edge.
Node newAreaImage(int64_t area);
void fillGrey(Node node);

}  // namespace gUI
