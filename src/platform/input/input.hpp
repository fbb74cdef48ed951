#pragma once

#include <vector>

#include "platform/display/node.hpp"

// One finger. A touch passes from the top down until a listener consumes it; a group hears it after its
// children. A touch that ends where it began is followed by a tap, which passes down on its own.
namespace input {

void touch(Touch::Phase phase, Point position);
void pressBack();

// The rest of the present touch goes to this node alone, wherever the finger moves.
void setFocus(Node node);
Node focus();
// Ends the present touch for whoever holds it, who hears "cancelled", and gives the rest of it to `node`.
void stealFocus(Node node);

// What lies under a point, in the order in which it would hear a touch.
std::vector<Node> nodesAt(Point position);
bool listens(Node node);

}  // namespace input
