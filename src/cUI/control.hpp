#pragma once

#include "cUI/cui.hpp"
#include "platform/display/object.hpp"

namespace cui {

// What buttons and check boxes share: two faces, of which one shows, and a hit area.
class TwoFaced : public display::Object {
 public:
  void setSize(Size size) override {
    for (const Node face : {first, second}) face.setSize(size.width, size.height);
  }

  Bounds hitArea() const { return (sensor_ ? sensor_ : handle()).contentBounds(); }

  void setHitArea(const Bounds& area) {
    sensor_.removeSelf();
    sensor_ = handle().add(newRect(area.width(), area.height())).at(area.centre()).hide().setHitTestable();
  }

  void showSecond(bool isShown) {
    first.setVisible(!isShown);
    second.setVisible(isShown);
  }

  Node first, second;
  bool isEnabled = true;

 private:
  Node sensor_;
};

}  // namespace cui
