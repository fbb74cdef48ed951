/*
 * Turns touches into the offset of a content group inside a clipped window. A touch grabs the
 * content, its moves step the content after the finger, and its end flings it or springs it back
 * within the limits. Drags, flings and eased scrolls all go through place(), which shifts the
 * group and the bar and calls onScrolled. A fling and an eased scroll share one task, so starting
 * a scroll or grabbing the content ends what was running.
 */
#include "platform/scroll/scrollObject.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/shape.hpp"
#include "platform/engine.hpp"
#include "platform/input/input.hpp"
#include "platform/render/canvas.hpp"

namespace scroll {
namespace {

// A fling keeps 0.972 of its speed each frame, so about half is left after 24 frames.
constexpr double flingDistance = 10, restingSpeed = 0.5, friction = 0.972, scrollBarWidth = 6;
constexpr Millis stillTime = 50ms, springTime = 400ms;

}  // namespace

ScrollObject::ScrollObject(const ScrollView::Options& options)
    : Box({options.width, options.height}), options(options), content_(newGroup()) {
  isClipping = true;
  adopt(content_);
  if (!options.hideScrollBar) adopt(scrollBar_ = newRect(scrollBarWidth, 0).setFillColor(Color::grey(0.5)));
  // During construction this reaches the empty onScrolled of this class, not a derived one.
  place({});
  handle().onTouch([this](const Touch& touch) { return follow(touch); });
}

void ScrollObject::setSize(Size size) {
  Box::setSize(size);
  place(offset_);
}

void ScrollObject::draw(render::Canvas& canvas, const render::State& state) const {
  if (options.hideBackground) return;
  const auto [left, top, right, bottom] = localBounds();
  canvas.drawSolid(state, {{{left, top}, {right, top}, {right, bottom}, {left, bottom}}}, fill, fill);
}

Size ScrollObject::contentSize() const {
  const Bounds held = content_.localBounds();
  const double width = scrollWidth.value_or(std::max(held.xMax, held.width()));
  // Content that spans 50 to 400 counts as 400, gap included; one that spans -50 to 400 counts as
  // 450.
  const double height = scrollHeight.value_or(std::max(held.yMax, held.height()));
  return {options.leftPadding + std::max(width, size().width) + options.rightPadding,
          options.topPadding + std::max(height, size().height) + options.bottomPadding};
}

Point ScrollObject::endPosition() const {
  const Size whole = contentSize();
  return {std::min(size().width - whole.width, 0.0), std::min(size().height - whole.height, 0.0)};
}

Point ScrollObject::clamped(Point position) const {
  const Point end = endPosition();
  return {std::clamp(position.x, end.x, 0.0), std::clamp(position.y, end.y, 0.0)};
}

bool ScrollObject::canFollow(const Touch& touch) const {
  const Point by = touch.position - touch.start;
  // The longer part of the drag picks the axis: (30, 10) asks for horizontal scrolling, and a tie
  // for vertical.
  return !(std::abs(by.x) > std::abs(by.y) ? options.horizontalScrollDisabled
                                           : options.verticalScrollDisabled);
}

bool ScrollObject::isDragged() const { return input::focus() == handle(); }

void ScrollObject::place(Point position) {
  // NaN or infinity in either coordinate spoils the sum, and the content then returns to its
  // start.
  offset_ = std::isfinite(position.x + position.y) ? position : Point{};
  content_.at(localBounds().pointAt({}) + Point{options.leftPadding, options.topPadding} + offset_);
  if (scrollBar_) placeScrollBar();
  onScrolled();
}

void ScrollObject::placeScrollBar() const {
  // A window of 300 over content of 600 gives 0.5: a bar 150 high, which an offset of -100 moves
  // down by 50.
  const double share = size().height / std::max(contentSize().height, 1.0);
  scrollBar_.setVisible(share < 1)
      .setHeight(size().height * share)
      .setAnchor(1, 0)
      .at(localBounds().pointAt({1, 0}) + Point{0, -offset_.y * share});
}

bool ScrollObject::step(Point target) {
  const Point before = offset_, limit = clamped(target);
  // Within the limits target and limit are equal, so this changes nothing. With bounce, a target
  // of 40 past a limit of 0 lands on 20.
  const double give = options.isBounceEnabled ? 0.5 : 0;
  place({options.horizontalScrollDisabled ? before.x : std::lerp(limit.x, target.x, give),
         options.verticalScrollDisabled ? before.y : std::lerp(limit.y, target.y, give)});
  const bool hasMoved = offset_ != before;
  report(ScrollView::Event::moved);
  return hasMoved;
}

void ScrollObject::animate(const ScrollView::Move& move) {
  const Point from = offset_, to{move.x.value_or(from.x), move.y.value_or(from.y)};
  const auto show = [this, from, to](double share) {
    // Uses place, not step, since a spring back starts beyond the limits and must not be halved on
    // its way.
    place({std::lerp(from.x, to.x, share), std::lerp(from.y, to.y, share)});
    report(ScrollView::Event::moved);
  };
  stop();
  motion_ =
      content_.to({.time = move.time, .ease = move.ease, .onUpdate = show, .onComplete = move.onComplete});
}

void ScrollObject::rest() {
  if (clamped(offset_) == offset_) stop();
}

void ScrollObject::grab(const Touch& touch) {
  stop();
  // With the finger at 120 and the offset at -100 this holds 220; a finger at 90 then asks for 90
  // - 220 = -130.
  grabbedAt_ = handle().contentToLocal(touch.position) - offset_;
  grabTime_ = lastMoveTime_ = touch.time;
}

bool ScrollObject::follow(const Touch& touch) {
  if (touch.phase == Touch::Phase::began) {
    input::setFocus(handle());
    grab(touch);
  } else if (!isDragged()) {
    // Another control may have taken the touch while the content was beyond a limit.
    if (touch.isOver() && !motion_.isActive()) springBack();
  } else if (touch.isOver()) {
    release(touch);
  } else if (canFollow(touch) || !touch.hasMoved(flingDistance) || !handOver(handle(), touch)) {
    // handOver is tested last because it moves the focus; the drag stays here when no list takes
    // it.
    lastMoveTime_ = touch.time;
    step(handle().contentToLocal(touch.position) - grabbedAt_);
  }
  return true;
}

void ScrollObject::release(const Touch& touch) {
  input::setFocus({});
  // A finger that rests before it lifts does not throw the content.
  const bool isThrown = touch.phase == Touch::Phase::ended && touch.time - lastMoveTime_ < stillTime &&
                        touch.hasMoved(flingDistance);
  if (isThrown && clamped(offset_) == offset_) {
    // The speed is the mean over the whole drag: 120 units in 12 frames give 10 a frame.
    const double frames = std::max((touch.time - grabTime_) / engine::framePeriod, 1.0);
    const Point by = touch.position - touch.start;
    fling({by.x / frames, by.y / frames});
  } else {
    springBack();
  }
  report(ScrollView::Event::released);
}

void ScrollObject::fling(Point speed) {
  motion_ = handle().onFrame([this, speed]() mutable {
    const auto travel = [](double& rate) {
      return std::abs(rate) > restingSpeed ? std::exchange(rate, rate * friction) : 0;
    };
    // A listener called by step may stop or replace motion_, so the copy is what tells whether
    // this fling still runs. It ends when a step moves nothing, by lost speed or at a limit
    // without bounce; past a limit, springBack replaces it.
    const Task running = motion_;
    if (!step(offset_ + Point{travel(speed.x), travel(speed.y)})) running.cancel();
    if (running.isActive()) springBack();
  });
}

void ScrollObject::springBack() {
  const Point limit = clamped(offset_);
  const Point rest{options.horizontalScrollDisabled ? offset_.x : limit.x,
                   options.verticalScrollDisabled ? offset_.y : limit.y};
  if (rest != offset_) animate({rest.x, rest.y, springTime, Ease::outQuad});
}

void ScrollObject::report(ScrollView::Event event) const {
  // The copy lets a listener add others during the loop.
  for (const auto& listener : std::vector(listeners)) {
    if (handle()) listener(event);
  }
}

}  // namespace scroll
