/*
 * Drives tabs and progress bars whose pictures a layout has already made. A tab keeps its options
 * with its group, so copies share them, and a release of its button runs check(), which redraws
 * the tab before it calls the listener. A bar stores no number: its percentage is written into the
 * pose of its mask and read back from there.
 */
#include "gamelib/dialogs/controls.hpp"

#include <algorithm>

#include "cUI/button.hpp"
#include "cUI/gColor.hpp"
#include "platform/display/picture.hpp"
#include "platform/display/text.hpp"

namespace {

// White on its left half.
constexpr const char* barMask = "ui/assets/mask.jpg";

}  // namespace

Tab::Tab(Node group, const Options& options) : group_(group), options_(&group.own<Options>(options)) {
  group["btn"]
      .as<cui::Button>()
      .setHooks(
          {.onHover = [run = options.onHover] { run(); }, .outHover = [run = options.outHover] { run(); }})
      .onRelease([tab = *this] { tab.check(); });
}

void Tab::setChecked(bool isChecked) const {
  // This also keeps a default tab from reading its null options_.
  if (!group_) return;
  using Status = cui::Button::Status;
  group_["btn"].as<cui::Button>().setEnabled(!isChecked).setStatus(isChecked ? Status::over : Status::normal);
  (isChecked ? options_->onHover : options_->outHover)();
  // Both pictures are needed for the swap; with one of them missing, the caption is restyled
  // instead.
  if (group_.f("imgDefault") && group_.f("imgOver")) {
    group_.f("imgDefault").setVisible(!isChecked);
    group_.f("imgOver").setVisible(isChecked);
  } else {
    const auto name = group_["btnName"].as<Text>();
    // No stroke is named: the caption is drawn without one.
    const std::string& stroke = isChecked ? options_->overStrokeColor : options_->defaultStrokeColor;
    TextStyle style = name.style();
    style.strokeColor = stroke.empty() ? std::nullopt : std::optional(gColor::h2t(stroke));
    name.setStyle(style)
        .setFillColor(gColor::h2t(isChecked ? options_->overColor : options_->defaultColor))
        .setY(isChecked ? options_->overNameY : options_->defaultNameY);
  }
  // This runs at each call with false, even when the tab was not checked before.
  if (!isChecked) options_->onLoseCheck();
}

void Tab::check() const {
  setChecked(true);
  // Tested after setChecked, since the hover callbacks may have removed the group that owns the
  // options.
  if (group_) options_->listener();
}

// The mask is stretched until its white half covers the bar, and its middle is the end of the fill.
BarProgress BarProgress::setValue(double percent) const {
  const display::Picture* mask = display::findPicture(barMask);
  if (!mask || width() <= 0) return *this;
  // Anything not above 0 counts as 0, and 250 counts as 100.
  const double share = percent > 0 ? std::min(percent, 100.0) / 100 : 0;
  // For a bar 200 wide from x 0 and a mask 100 wide, the scale is 4.04 and the white half 202
  // wide. At 50 percent the mask's middle is at 100, so the white runs from -102 to 100.
  setMaskPose({.x = localBounds().xMin + width() * share,
               .y = localBounds().centre().y,
               .xScale = 2 * (width() + 2) / mask->size.width,
               .yScale = (height() + 2) / mask->size.height});
  return *this;
}

double BarProgress::value() const {
  return width() > 0 ? (maskPose().x - localBounds().xMin) / width() * 100 : 0;
}

Tab gUI::pakTab(Node group, const Tab::Options& options) { return {group, options}; }

BarProgress gUI::pakProgress(Node bar, double percent) {
  return bar.setMask(barMask).as<BarProgress>().setValue(percent);
}
