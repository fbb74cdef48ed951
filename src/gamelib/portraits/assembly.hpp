#pragma once

#include <optional>
#include <string>

#include "gamelib/portraits/portrait.hpp"

// What the portrait builders are made of.
namespace portraits {

inline constexpr std::string_view placeholder = "assets/image/box/box7.png";

// The picture, or the empty frame when it is missing.
Node imageOrPlaceholder(const std::string& path);
// The sheen that lies over every icon.
Node newGloss();

// Where a skeletal figure stands in the box that clips it.
struct Stand {
  Size box;
  double y = 0;

  static Stand ofServant(const PortraitOptions& options) {
    return {{options.containerW, options.containerH}, 232};
  }
  static Stand ofWife(const PortraitOptions& options) {
    return {{options.containerFeW, options.containerFeH}, 495.5};
  }
  static Stand ofStripBody() { return {{900, 1000}, 480}; }
};

// Of a skeletal figure or a still, which has no use for the stand.
Portrait newPortrait(Node body, const Stand& stand = {});
// The figure of that name when it is wanted and can be made, else the still.
Portrait newPortrait(bool isBone, const std::string& sprineName, const std::string& stillPath,
                     const Stand& stand);

// A piece of a picture. The mask lies in the picture's own coordinates.
struct Cut {
  std::optional<Size> box;
  Point at;
  double xScale = 1, yScale = 1;
  std::string_view mask;  // under "assets/image/"
  MaskPose maskPose;
};

// A new group that shows the piece.
Node cutOut(Node picture, const Cut& cut);

}  // namespace portraits
