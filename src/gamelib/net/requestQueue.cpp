/*
 * Starts waiting callbacks first in, first out; whoever finishes one must call `next()`, or the
 * queue stays busy until `clear()`.
 */
#include "gamelib/net/requestQueue.hpp"

void RequestQueue::add(Callback start) {
  waiting_.push_back(start);
  if (!isBusy_) next();
}

void RequestQueue::next() {
  isBusy_ = !waiting_.empty();
  if (!isBusy_) return;
  const Callback start = waiting_.front();
  waiting_.pop_front();
  start();
}

void RequestQueue::clear() {
  waiting_.clear();
  isBusy_ = false;
}
