#pragma once

#include <memory>

#include "util/logging.hpp"

// How deep calls of one kind run inside each other. A change whose listeners change it again, or a timer's
// first tick that arms it again, loops for as long as the answer behind it says so: past a small depth the
// call is refused and told as a fault, where it would otherwise overflow the stack.
class Nesting {
 public:
  // Holds one level while it lives; false when the call was refused.
  class Entered {
   public:
    explicit Entered(std::shared_ptr<int> depth) : depth_(std::move(depth)) {
      if (depth_) ++*depth_;
    }
    Entered(const Entered&) = delete;
    Entered& operator=(const Entered&) = delete;
    ~Entered() {
      if (depth_) --*depth_;
    }
    explicit operator bool() const { return depth_ != nullptr; }

   private:
    std::shared_ptr<int> depth_;
  };

  static constexpr int limit = 8;

  Nesting() = default;
  // A copy, or what a move leaves, counts calls of its own.
  Nesting(const Nesting&) : Nesting() {}
  // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): nothing is taken from the source, itself included
  Nesting& operator=(const Nesting&) { return *this; }

  // Shared, so that a call that frees its owner still leaves its level.
  Entered enter(const logging::Lead& what) const {
    if (*depth_ < limit) return Entered(depth_);
    logging::fault(what, ", ", limit, " deep: cut short");
    return Entered(nullptr);
  }

 private:
  std::shared_ptr<int> depth_ = std::make_shared<int>(0);
};
