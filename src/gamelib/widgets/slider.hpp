#pragma once

#include "cUI/progress.hpp"

namespace gUI {

struct SliderOptions {
  std::string progressBgPath = "assets/image/progress/progress2_bg1.png";
  std::string progressPath = "assets/image/progress/progress2.png";
  std::string circlePath = "assets/image/other/whitePoint.png";
  double width = 480;
  bool isMove = true;
  Fn<void(double value)> listener;  // at every move of a drag
  double value = 0;
};

// The kit's slider in the game's art. It starts at the centre of the screen.
cui::Slider newSlider(const SliderOptions& options = {});
// The count that a slider's value stands for: rounded up, at least 1, and never above `most`.
int64_t countAt(double value, int64_t most);

}  // namespace gUI
