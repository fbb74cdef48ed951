/*
 * Gives the kit's slider the caller's options with fixed insets, and turns a slider's value into a
 * count.
 */
#include "gamelib/widgets/slider.hpp"

#include "util/value.hpp"

namespace gUI {

cui::Slider newSlider(const SliderOptions& options) {
  return cui::newSlider({.progressBgPath = options.progressBgPath,
                         .progressPath = options.progressPath,
                         .circlePath = options.circlePath,
                         .width = options.width,
                         .isMove = options.isMove,
                         .listener = options.listener,
                         .value = options.value,
                         .fillInset = 5,
                         .fillEdge = Edges{8, 8, 8, 8},
                         .dotInset = 20});
}

int64_t countAt(double value, int64_t most) {
  // With `most` 10, a value of 0.31 gives ceil(3.1) = 4 and a value of 0 gives 1. The upper limit
  // is applied last, so `most` 0 gives 0.
  return std::min(std::max<int64_t>(floorToInteger(std::ceil(value * most)), 1), most);
}

}  // namespace gUI
