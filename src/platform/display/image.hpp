#pragma once

#include "platform/display/node.hpp"
#include "platform/display/sheet.hpp"

// The fixed border of a nine-slice picture, in its pixels.
struct Edges {
  double top = 0, right = 0, bottom = 0, left = 0;
};

class Image : public Handle<Image> {
 public:
  // The file as it was named.
  std::string filePath() const;
  // Shows another file: at its own size, unless the image was given one. A missing file is logged; no name at
  // all shows nothing.
  Image setPicture(const Resource& picture) const;
  // From here on the corners keep their size when the image is resized. Edges too wide for the picture or the
  // size shrink in proportion.
  Image setEdges(Edges edges) const;
};

bool hasPicture(const Resource& picture);
// A missing picture gives a dead handle and an error in the log; `tryImage` is for art that may be absent.
Image newImage(const Resource& picture);
Image tryImage(const Resource& picture);
Image newImageRect(const Resource& picture, double width, double height);
// A dead handle for a frame that the sheet lacks.
Image newImage(const Sheet& sheet, int frame);
// Shows nothing until it is given a picture.
Image newBlankImage();
