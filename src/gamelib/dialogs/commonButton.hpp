#pragma once

#include "platform/display/node.hpp"

struct CommonButtonOptions {
  std::string text;
  double width = 0, height = 0;  // 0 is the art's
  double size = 26;
  Callback onRelease;  // the button plays no sound of its own
  std::string path = "assets/image/button/btn6.png";
  std::string pathOver = "assets/image/button/btn6_over.png";
  Color color = Color::hex(0xFFF9D7);
  Color strokeColor = Color::hex(0x4D2818);
  Node parent;
  int btnType = 0;     // old art; wins over the new
  int btnNewType = 0;  // new art, 2 to confirm and 3 to cancel; wins over the paths
  double textX = 0, textY = 0;
};

class CommonButton : public Handle<CommonButton> {
 public:
  Node btn() const { return (*this)["btn"]; }
  Node txtLabel() const { return (*this)["txtLabel"]; }
  CommonButton onRelease(Callback action) const;
  CommonButton setEnabled(bool isEnabled) const;
};

namespace gUI {

CommonButton createCommonButton(const CommonButtonOptions& options);

}  // namespace gUI
