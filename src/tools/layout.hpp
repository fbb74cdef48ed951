#pragma once

#include <vector>

#include "platform/display/node.hpp"

// layout::centerInX(375, 10, {icon, label}). A row anchors each node at its left middle and sets only its x;
// a column keeps each node's x, anchoring it at its top. Removed nodes take no room.
namespace layout {

using Nodes = std::vector<Node>;

void centerInX(double x, double gap, const Nodes& nodes);
// Rightwards from x.
void rightInX(double x, double gap, const Nodes& nodes);
// Left to right, ending at x.
void leftInX(double x, double gap, const Nodes& nodes);
void centerInY(double y, double gap, const Nodes& nodes);
// Downwards from y.
void bottomInY(double y, double gap, const Nodes& nodes);

inline void centerInX(double x, const Nodes& nodes) { centerInX(x, 0, nodes); }
inline void rightInX(double x, const Nodes& nodes) { rightInX(x, 0, nodes); }
inline void leftInX(double x, const Nodes& nodes) { leftInX(x, 0, nodes); }
inline void centerInY(double y, const Nodes& nodes) { centerInY(y, 0, nodes); }
inline void bottomInY(double y, const Nodes& nodes) { bottomInY(y, 0, nodes); }

// For nodes whose origin is their centre: the middle one, or the seam of the middle two, lies on x.
void centerInXmidAnchor(double x, const Nodes& nodes);
void setY(double y, const Nodes& nodes);
// Lines its bottom edge up with the reference's.
void bottom(Node node, Node reference);
// From here on the group is placed by the centre of its content.
void center(Node group);
// Puts the node's origin at the centre of the screen.
void centerOnScreen(Node node);

}  // namespace layout
