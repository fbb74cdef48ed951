#include "scene/active/show/rules/tickerCues.hpp"

#include <cmath>

namespace show {

// A notice is due when its left edge stands one point inside the window's right edge.
void TickerCues::mark(double edge) { offsets_.push_back(std::floor(edge - (windowRight_ - 1))); }

bool TickerCues::reached(double x) {
  if (x > last_) next_ = 0;
  last_ = x;
  if (next_ >= offsets_.size() || x > -offsets_[next_]) return false;
  ++next_;
  return true;
}

}  // namespace show
