#pragma once

#include "platform/display/node.hpp"

namespace userModel {

// A thin bar as wide as the screen. It lives as long as its view.
class DownloadProgress {
 public:
  explicit DownloadProgress(Node view);

  Node view() const { return view_; }
  double maxProgress() const { return maxProgress_; }
  void setMaxProgress(double maximum);
  void addMaxProgress(double more);
  void setCurProgress(double value);
  // Draws the value without keeping it.
  void setProgressValue(double value) const;

 private:
  Node view_, bar_;
  double maxProgress_ = 100, curProgress_ = 0;
};

DownloadProgress& createDownloadProgress();

}  // namespace userModel
