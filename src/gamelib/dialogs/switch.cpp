/*
 * An on/off switch that can be tapped or dragged, in two sets of art. The "off" track lies over
 * the "on" track, and its mask moves with the knob, so placeKnob keeps knob and track in step.
 * Touches pass through follow, which drags the knob, and settle, which picks the new state, starts
 * a short slide and tells the listener. Toggle's methods reach the same state through the object
 * behind the handle.
 */
#include <algorithm>

#include "gamelib/dialogs/controls.hpp"
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/input/input.hpp"

namespace {

class SwitchObject : public display::Object {
 public:
  SwitchObject(const std::string& folder, const Toggle::Options& options) : listener_(options.listener) {
    const auto addPart = [&](const char* file) { return handle().add(newImage(folder + file)).at(0, -15); };
    addPart("on.png");
    offTrack_ = addPart("off.png").setMask("assets/image/other/mask.jpg");
    knob_ = addPart("flag.png");
    // How far the knob goes to each side of the centre: a width of 100 and a knob of 40 give 30.
    // It must be known before set() places the knob, and it is kept from going negative because
    // std::clamp needs its bounds in order.
    travel_ = std::max(0.0, (handle().width() - knob_.width()) / 2);
    set(options.isON);
    handle().onTouch([this](const Touch& touch) { return follow(touch); });
  }

  bool isON() const { return isON_; }

  // Jumps to the state without calling the listener. A running slide is cancelled first, or it
  // would go on moving the knob.
  void set(bool isON) {
    slide_.cancel();
    isON_ = isON;
    placeKnob(restingPlace());
  }

 private:
  double restingPlace() const { return isON_ ? travel_ : -travel_; }

  void placeKnob(double x) const {
    knob_.setX(x);
    offTrack_.setMaskPose({.x = x});
  }

  bool follow(const Touch& touch) {
    const double x = handle().contentToLocal(touch.position).x;
    if (touch.phase == Touch::Phase::began) {
      input::setFocus(handle());
      set(isON_);
      // Keeps the knob from jumping under the finger. With the knob at 30 and the finger at 25 the
      // grip is 5, so a finger at -10 puts the knob at -5.
      grip_ = knob_.x() - x;
      isDragged_ = false;
    } else if (!grip_) {
      return false;
    } else if (touch.isOver()) {
      settle();
    } else {
      placeKnob(std::clamp(x + *grip_, -travel_, travel_));
      isDragged_ = true;
    }
    return true;
  }

  void settle() {
    grip_.reset();
    // After a drag the knob's side decides, with the exact centre counting as on; without one, the
    // tap flips the state.
    isON_ = isDragged_ ? knob_.x() >= 0 : !isON_;
    slide_ = handle().to({.time = 50ms, .onUpdate = [this, from = knob_.x()](double share) {
                            placeKnob(from + (restingPlace() - from) * share);
                          }});
    // Called after each release, even when a drag ends in the state it began with. The slide has
    // already started, so a listener that calls set() can still cancel it and have the last word.
    listener_(isON_);
  }

  Fn<void(bool)> listener_;
  Node offTrack_, knob_;
  Task slide_;
  double travel_ = 0;
  std::optional<double> grip_;  // from the finger to the knob, while it is held
  bool isON_ = true, isDragged_ = false;
};

}  // namespace

bool Toggle::isON() const {
  const auto* object = display::objectOf<SwitchObject>(*this);
  return object && object->isON();
}

Toggle Toggle::setIsON(bool isON) const {
  if (auto* object = display::objectOf<SwitchObject>(*this)) object->set(isON);
  return *this;
}

Toggle gUI::createSwitch(const Toggle::Options& options) {
  return display::make<SwitchObject>("assets/image/other/", options).as<Toggle>();
}

Toggle gNewUI::createSwitch(const Toggle::Options& options) {
  return display::make<SwitchObject>("assets/newImage/common/other/", options).as<Toggle>();
}
