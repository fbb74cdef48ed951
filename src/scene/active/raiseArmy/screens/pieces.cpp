/*
 * Lays a screen-sized, nearly transparent rectangle over a parent to stop touches.
 */
#include "scene/active/raiseArmy/screens/pieces.hpp"

#include "platform/display/shape.hpp"

namespace raiseArmy {

Node addTouchShield(Node parent) {
  return parent.add(newRect(_W, _H)).at(_MW, _MH).setAlpha(0.01).swallowTouches();
}

}  // namespace raiseArmy
