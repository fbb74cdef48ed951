#pragma once

#include <memory>

#include "platform/display/node.hpp"

// Steps that follow one another without nested callbacks; they stop when the owner goes.
//   Sequence(board).to(token, {.time = 200ms, .x = 40}).wait(1s).call(refresh).play();
class Sequence {
 public:
  explicit Sequence(Node owner);

  // A node that goes mid-tween does not hold up the rest.
  Sequence& to(Node node, const Tween& tween);
  Sequence& wait(Millis time);
  Sequence& call(Callback action);
  // A step that ends when it calls the function it is given.
  Sequence& await(Fn<void(Callback)> step);
  void play(Callback onComplete = {});

 private:
  struct Steps;
  std::shared_ptr<Steps> steps_;
};
