#pragma once

#include <optional>

#include "platform/display/node.hpp"

// A line of notices that drifts leftwards through a window, laid out once and then only moved. Once the last
// notice has passed, the line comes in again from the right.
namespace ticker {

// Adds notice `index` to `line` with its left edge at `x`, and gives its width.
using AddNotice = Fn<double(Node line, double x, int index)>;

struct Options {
  double start = 750;  // the first notice's left edge: the window's right edge
  double gap = 60;     // after every notice
  double speed = 1;    // points a frame
  // The first notice's left edge once the line comes round again; `start` when unset.
  std::optional<double> restart;
  // The line's position after each move, for what has to happen as a notice comes in.
  Fn<void(double x)> onMove;
};

class Ticker {
 public:
  Ticker() = default;
  Ticker(Node window, Options options);

  // Lays the notices out again and keeps the line where it stands.
  void refill(int count, const AddNotice& add) const;
  Node line() const;

 private:
  struct State;
  std::shared_ptr<State> state_;
};

Ticker runTicker(Node window, int count, const AddNotice& add, Options options = {});

}  // namespace ticker
