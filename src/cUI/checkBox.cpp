/*
 * Builds a check box from an unchecked face, a checked face and an optional one for presses. No
 * separate flag holds the state: the box is checked when `second` is visible, and the public calls
 * and the press handlers all go by that. A completed press flips the faces and then passes the new
 * state to the handler.
 */
#include "cUI/button.hpp"
#include "cUI/control.hpp"
#include "cUI/press.hpp"

namespace cui {
namespace {

class CheckBoxObject final : public TwoFaced {
 public:
  explicit CheckBoxObject(const CheckBox::Options& options) : onRelease(options.onRelease) {
    first = handle().add(options.normal.make());
    second = handle().add(options.check.make());
    if (options.over.isGiven()) pressed_ = handle().add(options.over.make()).hide();
    if (options.bounds) setHitArea(*options.bounds);
    isEnabled = options.isEnabled;
    showSecond(options.isChecked);
    followPresses(handle(), {.isDisabled = [this] { return !isEnabled; },
                             .area = [this] { return hitArea(); },
                             .onBegin = [this] { showPressed(true); },
                             .onFollow = [this](const Touch&, bool isInside) { showPressed(isInside); },
                             .onEnd =
                                 [this](const Touch&, bool, bool isReleased) {
                                   // Has to come before the flip, which doesn't touch `pressed_`
                                   // and would leave it showing beside the check. It also restores
                                   // the look when the press ends without a release.
                                   showPressed(false);
                                   if (!isReleased) return;
                                   showSecond(!second.isVisible());
                                   onRelease(second.isVisible());
                                 }});
  }

  Fn<void(bool)> onRelease;

 private:
  // A checked box looks the same during a press. On an unchecked one `pressed_` takes the place of
  // `first`, which follows what `pressed_` really shows and not the argument.
  void showPressed(bool isPressed) const {
    const bool isUnchecked = !second.isVisible();
    pressed_.setVisible(isPressed && isUnchecked);
    first.setVisible(isUnchecked && !pressed_.isVisible());
  }

  Node pressed_;
};

CheckBoxObject* boxOf(Node node) { return display::objectOf<CheckBoxObject>(node); }

}  // namespace

CheckBox newCheckBox(const CheckBox::Options& options) {
  const CheckBox box = display::make<CheckBoxObject>(options).as<CheckBox>();
  // The faces are made inside the constructor, so a missing one can only be noticed here; the
  // whole box is then removed.
  if (!boxOf(box)->first || !boxOf(box)->second) box.removeSelf();
  return box;
}

bool CheckBox::isChecked() const { return boxOf(*this) && boxOf(*this)->second.isVisible(); }
Bounds CheckBox::getBounds() const { return boxOf(*this) ? boxOf(*this)->hitArea() : Bounds(); }

CheckBox CheckBox::setChecked(bool isChecked) const {
  if (auto* box = boxOf(*this)) box->showSecond(isChecked);
  return *this;
}

CheckBox CheckBox::setEnabled(bool isEnabled) const {
  if (auto* box = boxOf(*this)) box->isEnabled = isEnabled;
  return *this;
}

CheckBox CheckBox::onRelease(Fn<void(bool)> handler) const {
  if (auto* box = boxOf(*this)) box->onRelease = handler;
  return *this;
}

}  // namespace cui
