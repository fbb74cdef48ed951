#pragma once

#include <cstdint>

#include "util/value.hpp"

// A feature switch of the server. One that was never sent is neither on nor off, so each reader says which
// of the two it tests: `isOn()` opens a feature, `isOff()` blocks one.
class Switch {
 public:
  enum State : uint8_t { absent, off, on };

  constexpr Switch(State state = absent) : state_(state) {}
  static Switch from(const Value& cell) { return cell == 1 ? on : cell == 0 ? off : absent; }

  bool isOn() const { return state_ == on; }
  bool isOff() const { return state_ == off; }
  Value toValue() const { return state_ == absent ? Value() : Value(isOn() ? 1 : 0); }

 private:
  State state_;
};
