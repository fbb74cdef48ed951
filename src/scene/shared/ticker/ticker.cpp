/*
 * Keeps a line of notices moving left, one step a frame. Copies of a ticker share one state, and
 * the frame callback holds it too, so the motion goes on after the handle is dropped and picks up
 * the new length after a refill.
 */
#include "scene/shared/ticker/ticker.hpp"

namespace ticker {

struct Ticker::State {
  Options options;
  Node line;
  double length = 0;
};

Ticker::Ticker(Node window, Options options) : state_(std::make_shared<State>()) {
  state_->options = std::move(options);
  state_->line = newGroup(window);
  state_->line.onFrame([state = state_](Millis) {
    const Options& options = state->options;
    const double x = state->line.x() - options.speed;
    // The notices already sit at `start` within the line, so a restart edge is turned into an
    // offset from it; unset gives 0.
    state->line.setX(x < -state->length ? options.restart.value_or(options.start) - options.start : x);
    if (options.onMove) options.onMove(state->line.x());
  });
}

void Ticker::refill(int count, const AddNotice& add) const {
  state_->line.removeChildren();
  double end = state_->options.start;
  // With start 750, gap 60 and one notice 200 wide, `end` becomes 1010.
  for (int index = 0; index < count; ++index) end += add(state_->line, end, index) + state_->options.gap;
  state_->length = end;
}

Node Ticker::line() const { return state_->line; }

Ticker runTicker(Node window, int count, const AddNotice& add, Options options) {
  const Ticker ticker(window, std::move(options));
  ticker.refill(count, add);
  return ticker;
}

}  // namespace ticker
