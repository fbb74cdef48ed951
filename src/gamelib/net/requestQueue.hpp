#pragma once

#include <deque>

#include "util/fn.hpp"

// Lets one request be in flight at a time.
class RequestQueue {
 public:
  // `start` runs at once on an idle queue, or else at its turn.
  void add(Callback start);
  // The one in flight is through.
  void next();
  // Those that wait are never started.
  void clear();
  bool isBusy() const { return isBusy_; }

 private:
  std::deque<Callback> waiting_;
  bool isBusy_ = false;
};
