#pragma once

#include "cUI/bindings.hpp"

namespace jueDiYaMen {

// A binding for a line that shows what its panel was opened with, for panels built anew on each answer.
inline Fn<Value()> shows(Value value) {
  return [value = std::move(value)] { return value; };
}

}  // namespace jueDiYaMen
