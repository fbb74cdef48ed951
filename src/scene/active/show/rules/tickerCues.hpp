#pragma once

#include <cstddef>
#include <vector>

namespace show {

// When the notice ticker greets its marked notices: each as it comes into the window, once a pass. The line
// starts at 0 and drifts left; it has come round when it stands further right than before.
class TickerCues {
 public:
  explicit TickerCues(double windowRight) : windowRight_(windowRight) {}

  // A notice to greet, by its left edge on the line; in line order.
  void mark(double edge);
  // The line has moved to `x`: true on the first move at or past the next notice due.
  bool reached(double x);

 private:
  double windowRight_;
  std::vector<double> offsets_;
  size_t next_ = 0;
  double last_ = 0;
};

}  // namespace show
