#pragma once

#include "platform/display/image.hpp"

// The new-style frame. Its origin is the middle of the title bar.
class CommonBox : public Handle<CommonBox> {
 public:
  Node imgBg() const { return (*this)["imgBg"]; }
  Node imgBase() const { return (*this)["imgBase"]; }
  Node gTop() const { return (*this)["gTop"]; }
  Node btnClose() const { return (*this)["btnClose"]; }
  CommonBox setBaseHeight(double height) const;
};

// The old-style frame. Its origin is the middle of the title.
class OldBox : public Handle<OldBox> {
 public:
  Node imgBg() const { return (*this)["imgBg"]; }
  Node btnClose() const { return (*this)["btnClose"]; }
  OldBox setTitleWidth(double width) const;
  // Of the room inside the body.
  OldBox setHeight(double height) const;
  OldBox setWidth(double width) const;
};

// Frames are only art: they block nothing and close nothing. Each is made centred on the canvas.
namespace gNewUI {

// Sizes 1 to 5; size 1 has no title bar. In a pop-up it is centred there.
CommonBox createCommonBox(int size, Node parent = {});
// Styles 1 to 5.
Node createTopView(int style = 1);

}  // namespace gNewUI

namespace gUI {

// A width of 0 keeps the art's own.
OldBox createCommonBox(double width, double height, Node parent = {});
OldBox createBattlefieldBox(double width, double height, Node parent = {});

struct RedBoxOptions {
  double width = 655, height = 500;
  Callback btnClose;
  std::string titlePath;
  std::string bgPath = "assets/image/image9/image77.png";
};

Node createRedCommonBox(const RedBoxOptions& options);

struct AlphaBoxOptions {
  double width = 0, height = 0;
  std::string titlePath;
  Callback onClose;  // for the close button and the back key; it removes the box
  Edges edge{20, 20, 20, 20};
};

// A dark translucent panel that leaves the rest of the screen in reach.
Node createAlphaBox(const AlphaBoxOptions& options);

// A speech bubble that grows upwards from its origin, with the fields "box" and "angle".
Node createBoxWithAngle(double width, double height);

// Moves a node so that the middle of its bounds is the middle of the canvas, or of the pop-up it lies in.
void centreOnCanvas(Node node);

}  // namespace gUI
