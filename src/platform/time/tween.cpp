/*
 * Animates node properties as scheduler jobs. Each target set in a Tween becomes a track with a
 * start and an end value; every step turns the job's age into an eased share and writes the value
 * between the two to the node. Node::to reads the tracks after the delay, while Node::from reads
 * them at once and swaps their ends. Each start is also reported to one shared tracer.
 */
#include <cmath>

#include "platform/time/scheduler.hpp"
#include "util/context.hpp"

namespace {

struct Property {
  std::optional<double> Tween::* target;
  double (*get)(Node);
  void (*set)(Node, double);
};

template <double MaskPose::* field>
constexpr Property maskProperty(std::optional<double> Tween::* target) {
  return {target, [](Node node) { return node.maskPose().*field; },
          [](Node node, double value) {
            MaskPose pose = node.maskPose();
            pose.*field = value;
            node.setMaskPose(pose);
          }};
}

template <double (Node::*get)() const, Node (Node::*set)(double) const>
constexpr Property property(std::optional<double> Tween::* target) {
  return {target, [](Node node) { return (node.*get)(); },
          [](Node node, double value) { (node.*set)(value); }};
}

// The order matters: show() writes the tracks in this order, so when a tween sets both scale and
// xScale, the later xScale entry wins for that axis.
constexpr Property properties[] = {
    property<&Node::x, &Node::setX>(&Tween::x),
    property<&Node::y, &Node::setY>(&Tween::y),
    property<&Node::xScale, &Node::setXScale>(&Tween::scale),
    property<&Node::yScale, &Node::setYScale>(&Tween::scale),
    property<&Node::xScale, &Node::setXScale>(&Tween::xScale),
    property<&Node::yScale, &Node::setYScale>(&Tween::yScale),
    property<&Node::rotation, &Node::setRotation>(&Tween::rotation),
    property<&Node::alpha, &Node::setAlpha>(&Tween::alpha),
    property<&Node::width, &Node::setWidth>(&Tween::width),
    property<&Node::height, &Node::setHeight>(&Tween::height),
    maskProperty<&MaskPose::x>(&Tween::maskX),
    maskProperty<&MaskPose::y>(&Tween::maskY),
    maskProperty<&MaskPose::xScale>(&Tween::maskScale),
    maskProperty<&MaskPose::yScale>(&Tween::maskScale),
};

class TweenJob final : public scheduler::Job {
 public:
  enum class Direction { to, from };

  TweenJob(Node node, const Tween& tween, Direction direction) : node_(node), tween_(tween) {
    // The tracks stay empty until the delay is over, so that step() reads start values that other
    // changes may have moved meanwhile.
    if (direction == Direction::to && tween.delay > 0ms) return;
    readTracks();
    if (direction == Direction::to) return;
    for (Track& track : tracks_) std::swap(track.from, track.to);
    // Puts the node at the given values right away, even when the tween still has a delay to wait.
    show(0);
  }

  void step(Millis age) override {
    // The extra microsecond lets a frame that lands a hair short, through rounding, count as
    // having reached the moment.
    if (age + 1us < tween_.delay) return;
    if (!std::exchange(hasStarted_, true)) {
      if (tracks_.empty()) readTracks();
      tween_.onStart();
      // onStart may have ended this job, and then nothing more may be shown or reported.
      if (isOver) return;
    }
    // Without a time the passes are infinite, so the tween ends in its first step, even an endless
    // one. With a delay of 100 ms, a time of 200 ms and an age of 350 ms there are 1.25 passes:
    // the end for 1 iteration, a share of 0.25 before easing for 2.
    const double passes = tween_.time > 0ms ? (age + 1us - tween_.delay) / tween_.time : HUGE_VAL;
    const bool isLast = tween_.iterations > 0 ? passes >= tween_.iterations : std::isinf(passes);
    // The last step takes exactly 1, since the fraction of a whole number of passes is 0 and would
    // throw the node back to its start.
    const double share = eased(tween_.ease, isLast ? 1 : passes - std::floor(passes));
    show(share);
    tween_.onUpdate(share);
    // isOver is already set if onUpdate ended the job, and then onComplete is not called; nor is
    // it when the node has gone.
    if (isLast && !std::exchange(isOver, true) && node_) tween_.onComplete();
  }

 private:
  struct Track {
    const Property* property;
    double from, to;
  };

  void readTracks() {
    for (const Property& property : properties) {
      const auto& target = tween_.*property.target;
      if (!target) continue;
      const double from = property.get(node_);
      // A relative 40 on a node at 10 gives a track from 10 to 50, which Node::from then runs from
      // 50 to 10.
      tracks_.push_back({&property, from, tween_.isRelative ? from + *target : *target});
    }
  }

  void show(double share) const {
    for (const Track& track : tracks_) track.property->set(node_, std::lerp(track.from, track.to, share));
  }

  Node node_;
  Tween tween_;
  std::vector<Track> tracks_;
  bool hasStarted_ = false;
};

struct Tracer {
  Fn<void(Task, const Tween&)> onStart;
};

Task play(Node node, const Tween& tween, TweenJob::Direction direction) {
  const Task task =
      scheduler::start(node, scheduler::Kind::tween, std::make_unique<TweenJob>(node, tween, direction));
  state<Tracer>().onStart(task, tween);
  return task;
}

}  // namespace

void scheduler::traceTweens(Fn<void(Task, const Tween&)> tracer) { state<Tracer>().onStart = tracer; }

Task Node::to(const Tween& tween) const { return play(*this, tween, TweenJob::Direction::to); }
Task Node::from(const Tween& tween) const { return play(*this, tween, TweenJob::Direction::from); }
void Node::cancelTweens() const { scheduler::cancelAll(*this, scheduler::Kind::tween); }
