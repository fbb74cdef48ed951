/*
 * Reveals text piece by piece on a node's timer. type splits the markup, writes an empty text and
 * starts the steps, at once or after the delay. Each step writes all the text so far, and the last
 * step or an earlier finish completes the line.
 */
#include "tools/typing.hpp"

#include <vector>

#include "tools/common.hpp"

namespace typing {

struct Typist::State {
  std::vector<std::string> pieces;
  size_t shown = 0;
  bool isDone = false;
  std::string text;
  Options options;
  Task task;

  void advance() {
    if (isDone) return;
    // Empty markup that yields no pieces still completes on the first step.
    if (shown < pieces.size()) text += pieces[shown++];
    options.write(text);
    if (shown == pieces.size()) complete();
  }

  void complete() {
    // Set before onComplete runs, so a finish called from there returns at once.
    if (std::exchange(isDone, true)) return;
    task.cancel();
    options.onComplete();
  }
};

void Typist::finish() const {
  if (!state_ || state_->isDone) return;
  State& state = *state_;
  while (state.shown < state.pieces.size()) state.text += state.pieces[state.shown++];
  state.options.write(state.text);
  state.complete();
}

bool Typist::isDone() const { return !state_ || state_->isDone; }

Typist type(Node owner, std::string_view markup, Options options) {
  Typist typist;
  typist.state_ = std::make_shared<Typist::State>();
  Typist::State& state = *typist.state_;
  state.pieces = common::urichstring(markup);
  state.options = std::move(options);
  state.options.write("");
  // The owner's steps keep the state; the typist only looks at it.
  const auto start = [owner, state = typist.state_] {
    if (state->isDone) return;
    // Replaces the delay's task, so that complete cancels the repeating one.
    state->task = owner.every(state->options.step, [state] { state->advance(); });
  };
  if (state.options.delay > 0ms) {
    state.task = owner.after(state.options.delay, start);
  } else {
    start();
  }
  return typist;
}

}  // namespace typing
