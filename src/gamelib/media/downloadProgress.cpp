/*
 * Draws a bar whose filled part is the current value's share of the maximum. The setters for the
 * maximum and the current value store their number and then redraw through `setProgressValue`,
 * which stores nothing.
 */
#include "gamelib/media/downloadProgress.hpp"

#include <algorithm>

#include "platform/display/shape.hpp"
#include "util/logging.hpp"

namespace userModel {

DownloadProgress::DownloadProgress(Node view) : view_(view) {
  view_.add(newRect(_W, 10)).setStroke(5, Color::black()).setFillColor(Color::hex(0xceeefe)).setAlpha(0.9);
  // Anchored at its left end, so that scaling makes it grow to the right.
  bar_ = newRect(_W, 10).setFillColor(Color::hex(0x0fd700)).setAnchor(0, 0.5).at(-_MW, 0);
  view_.insertWithTag("bar", bar_);
  setProgressValue(curProgress_);
}

void DownloadProgress::setMaxProgress(double maximum) {
  maxProgress_ = maximum;
  setProgressValue(curProgress_);
}

void DownloadProgress::addMaxProgress(double more) { setMaxProgress(maxProgress_ + more); }

void DownloadProgress::setCurProgress(double value) {
  curProgress_ = value;
  logging::info("maxProgress:", maxProgress_, " curProgress:", curProgress_);
  setProgressValue(curProgress_);
}

void DownloadProgress::setProgressValue(double value) const {
  constexpr double sliver = 0.01;
  // Keeps the divisor above zero and the clamp's bounds in order, even for a maximum of 0. With
  // 100, a value of 25 scales to 0.25, 150 to 1 and 0 to 0.0001.
  const double maximum = std::max(maxProgress_, sliver);
  bar_.setXScale(std::clamp(value, sliver, maximum) / maximum);
}

DownloadProgress& createDownloadProgress() {
  const Node view = newGroup();
  return view.own<DownloadProgress>(view);
}

}  // namespace userModel
