/*
 * Holds one count that a slider and two buttons change, both through `setCount`, which limits and
 * reports it.
 */
#include "gamelib/widgets/countControl.hpp"

#include <algorithm>

#include "gamelib/dialogs/popup.hpp"

namespace gUI {

CountControl::CountControl(const CountControlOptions& options)
    : onChange_(options.onChange), most_(std::max<int64_t>(options.most, 0)) {
  SliderOptions slider = options.slider;
  slider.isMove = most_ > 1;
  slider.listener = [this](double share) { setCount(countAt(share, most_)); };
  slider_ = newSlider(slider);
  options.sliderHolder.add(slider_).at(0, 0);
  onClick(options.minus, [this] { step(-1); });
  onClick(options.plus, [this] { step(1); });
  // Raises the initial 0 to 1 where possible, places the knob and makes the first report.
  step(0);
}

void CountControl::setCount(int64_t count) {
  // `most_` is applied last, so 0 wins over the minimum of 1.
  count_ = std::min(std::max<int64_t>(count, 1), most_);
  onChange_(count_);
}

void CountControl::step(int by) {
  setCount(count_ + by);
  slider_.setValue(most_ > 0 ? static_cast<double>(count_) / static_cast<double>(most_) : 0);
}

}  // namespace gUI
