#pragma once

#include "platform/display/node.hpp"

namespace gUI {

// For an optional `parent`: one that was left out keeps the child on the stage, one that has gone takes it
// along.
template <class Child>
Child addToGiven(Node parent, Child child) {
  return parent == Node() ? child : parent.add(child);
}

}  // namespace gUI
