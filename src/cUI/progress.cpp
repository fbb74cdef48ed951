/*
 * Draws a bar as a window onto part of a picture, and a progress control made of such a bar with
 * an optional background and dot. The control holds its value from 0 to 100, while the fill and
 * its drawing take a share from 0 to 1, so values are divided by 100 on the way down. Setting a
 * value draws it at once; animating stores the target first and lets a tween move the fill there.
 */
#include "cUI/progress.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/object.hpp"

namespace cui {
namespace {

class FillBarObject final : public display::Box {
 public:
  explicit FillBarObject(Node filling) : Box({filling.width(), filling.height()}) {
    isSolid = false;
    window_ = handle().add(newContainer(0, 0));
    picture = window_.add(filling).setAnchor(0.5, 0.5);
    show(1);
  }

  void setSize(Size size) override {
    Box::setSize(size);
    picture.setSize(size.width, size.height);
    // The window's size and place depend on the bar's width, so they are worked out again after a
    // resize.
    show(share);
  }

  void setFillColor(Color color) override { picture.setFillColor(color); }

  void show(double wanted) {
    share = within(wanted, 0, 1);
    // At width 200 and share 0.25, 150 is hidden: the window is 50 wide and centred at -75, so it
    // spans -100 to -25. The picture moves by +75 inside it and so stays centred on the bar.
    const double hidden = size().width * (1 - share);
    window_.setSize(size().width - hidden, size().height).at(-hidden / 2, 0).setVisible(share > 0);
    picture.at(hidden / 2, 0);
  }

  Node picture;
  double share = 1;

 private:
  Node window_;
};

class ProgressObject final : public display::Object {
 public:
  explicit ProgressObject(const Progress::Options& options) {
    const auto sliced = [&](const std::string& path, double width) {
      return newSprite9Image({.path = path, .width = width, .edge = options.tBgEdge});
    };
    if (!options.sBgPath.empty()) back = handle().add(sliced(options.sBgPath, options.iBgWidth));
    bar = handle().add(newFillBar(sliced(options.sProgressPath, options.iProgressWidth)));
    // Without a path the dot stays an empty handle, on which later calls do nothing.
    if (!options.sDotPath.empty()) dot = handle().add(newImage(options.sDotPath));
    show(0);
  }

  void setFillColor(Color color) override { bar.setFillColor(color); }

  // Only the width is used. The redraw puts the dot back at the end of the resized fill.
  void setSize(Size size) override {
    back.setWidth(size.width);
    bar.setWidth(size.width);
    show(value / 100);
  }

  // The dot sits at the right end of the fill: x = 50 for share 0.75 of a bar 200 wide.
  void show(double share) const { dot.setX(bar.setShare(share).width() * (share - 0.5)); }

  // Only the latest change moves the fill; an animation that it overtakes still reports its end.
  int change(double wanted) {
    value = within(wanted, 0, 100);
    // Each change gets its own number, by which a running animation can tell that a newer one has
    // replaced it.
    return ++latestChange;
  }

  Image back, dot;
  FillBar bar;
  double value = 0;
  int latestChange = 0;

 private:
  // Without the dot, or an anchored bar would shift as it fills.
  Bounds measure() const override {
    Bounds bounds = bar.boundsInParent();
    if (back) bounds.include(back.boundsInParent());
    return bounds;
  }
};

FillBarObject* fillOf(Node node) { return display::objectOf<FillBarObject>(node); }
ProgressObject* progressOf(Node node) { return display::objectOf<ProgressObject>(node); }

}  // namespace

FillBar newFillBar(Node picture) { return display::make<FillBarObject>(picture).as<FillBar>(); }
double FillBar::share() const { return fillOf(*this) ? fillOf(*this)->share : 0; }
Node FillBar::picture() const { return fillOf(*this) ? fillOf(*this)->picture : Node(); }

FillBar FillBar::setShare(double share) const {
  if (auto* fill = fillOf(*this)) fill->show(share);
  return *this;
}

Progress newProgress(const Progress::Options& options) {
  return display::make<ProgressObject>(options).as<Progress>();
}
double Progress::value() const { return progressOf(*this) ? progressOf(*this)->value : 0; }
FillBar Progress::bar() const { return progressOf(*this) ? progressOf(*this)->bar : FillBar(); }
Image Progress::dot() const { return progressOf(*this) ? progressOf(*this)->dot : Image(); }
Progress Progress::setProgressWidth(double width) const { return setSize(width, height()); }

Progress Progress::setValue(double value) const {
  if (auto* progress = progressOf(*this)) {
    progress->change(value);
    progress->show(progress->value / 100);
  }
  return *this;
}

Progress Progress::setAnimationValue(double value, Callback onDone, Millis time) const {
  if (auto* progress = progressOf(*this)) {
    // Starts from the share on show, so a new animation takes over smoothly from one under way.
    // From 0.2 towards a value of 80, the halfway step shows 0.5.
    const auto pose = [progress, change = progress->change(value), from = bar().share()](double share) {
      if (change == progress->latestChange) progress->show(std::lerp(from, progress->value / 100, share));
    };
    bar().to({.time = time, .onUpdate = pose, .onComplete = onDone});
  }
  return *this;
}

Progress Progress::cancelTransition() const {
  // `value` still gives the target, which was stored when the animation began.
  bar().cancelTweens();
  return *this;
}

}  // namespace cui
