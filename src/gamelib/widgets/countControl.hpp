#pragma once

#include "gamelib/widgets/slider.hpp"

namespace gUI {

struct CountControlOptions {
  Node sliderHolder, minus, plus;
  int64_t most = 0;
  SliderOptions slider;
  Fn<void(int64_t count)> onChange;  // at once, and at every change
};

// A count from 1 to `most` (0 while `most` is 0), set by a slider's knob and by minus and plus buttons. Make
// it with `owner.own<CountControl>(options)`.
class CountControl {
 public:
  explicit CountControl(const CountControlOptions& options);

  int64_t count() const { return count_; }

 private:
  void setCount(int64_t count);
  void step(int by);

  cui::Slider slider_;
  Fn<void(int64_t)> onChange_;
  int64_t most_, count_ = 0;
};

}  // namespace gUI
