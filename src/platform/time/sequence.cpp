/*
 * Keeps a queue of steps, each handed a function to call when it is done, and runs them one at a
 * time from the front. That function holds the shared queue, so a run goes on after the Sequence
 * itself is destroyed.
 */
#include "platform/time/sequence.hpp"

#include <deque>

struct Sequence::Steps : std::enable_shared_from_this<Steps> {
  Node owner;
  std::deque<Fn<void(Callback)>> waiting;
  int started = 0;

  void runNext() {
    // The run ends here without a word when the owner is gone; the remaining steps, onComplete
    // included, are then not run.
    if (!owner || waiting.empty()) return;
    const auto step = waiting.front();
    waiting.pop_front();
    // A step that reports twice must not skip the next.
    step([self = shared_from_this(), turn = ++started] {
      if (self->started == turn) self->runNext();
    });
  }
};

Sequence::Sequence(Node owner) : steps_(std::make_shared<Steps>()) { steps_->owner = owner; }

Sequence& Sequence::to(Node node, const Tween& tween) {
  call([node, tween] { node.to(tween); });
  // With a delay of 100 ms, a time of 200 ms and 3 iterations this waits 700 ms; an endless tween
  // counts 0 iterations, so only its delay is waited.
  return wait(tween.delay + tween.time * tween.iterations);
}

Sequence& Sequence::wait(Millis time) {
  return await([owner = steps_->owner, time](Callback next) { owner.after(time, next); });
}

Sequence& Sequence::call(Callback action) {
  return await([action](Callback next) {
    action();
    next();
  });
}

Sequence& Sequence::await(Fn<void(Callback)> step) {
  steps_->waiting.push_back(step);
  return *this;
}

void Sequence::play(Callback onComplete) {
  call(onComplete);
  steps_->runNext();
}
