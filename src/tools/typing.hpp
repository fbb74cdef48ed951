#pragma once

#include <memory>
#include <string>

#include "platform/display/node.hpp"

// Text that appears one character at a time; markup stays whole around each character.
namespace typing {

struct Options {
  Millis step = 80ms;
  Millis delay = 0ms;  // before the first character
  Fn<void(const std::string& shown)> write;
  Callback onComplete;  // once, whether the line ran out or was finished early
};

class Typist {
 public:
  // Shows the whole line at once.
  void finish() const;
  bool isDone() const;

 private:
  friend Typist type(Node owner, std::string_view markup, Options options);
  struct State;
  std::shared_ptr<State> state_;
};

// The steps belong to `owner` and stop with it.
Typist type(Node owner, std::string_view markup, Options options);

}  // namespace typing
