/*
 * Places nodes in rows and columns by their scaled sizes. `rightInX` and `bottomInY` do the
 * placing; the centred and right-aligned forms work out a starting edge with `span` and hand over
 * to them. Mirrored nodes have a negative scale, so sizes use its absolute value and positions
 * allow for the flip.
 */
#include "tools/layout.hpp"

#include <algorithm>
#include <cmath>

namespace layout {
namespace {

double widthOf(Node node) { return node.width() * std::abs(node.xScale()); }
double heightOf(Node node) { return node.height() * std::abs(node.yScale()); }

Nodes existing(Nodes nodes) {
  std::erase_if(nodes, [](Node node) { return !node; });
  return nodes;
}

double span(const Nodes& nodes, double gap, double (*extentOf)(Node)) {
  // Starts at minus one gap, as n nodes have n - 1 gaps: widths 40 and 60 with gap 10 give 110.
  double total = -gap;
  for (const Node node : existing(nodes)) total += extentOf(node) + gap;
  return total;
}

// Where the node's origin lies across its width, so that anchoring it does not move it sideways.
double originShare(Node node) {
  const Bounds bounds = node.boundsInParent();
  // With no width there is nothing to divide by, so the present anchor stays.
  if (bounds.width() <= 0) return node.anchor().x;
  // Bounds from 100 to 200 and x 130 give 0.3; mirrored, the share counts from the other edge and
  // is 0.7.
  return (node.xScale() < 0 ? bounds.xMax - node.x() : node.x() - bounds.xMin) / bounds.width();
}

}  // namespace

void rightInX(double x, double gap, const Nodes& nodes) {
  for (const Node node : existing(nodes)) {
    // A mirrored node extends leftwards from its left anchor: at x 100 and width 50 it is set to
    // 150 to cover 100 to 150.
    node.setAnchor(0, 0.5).setX(node.xScale() < 0 ? x + widthOf(node) : x);
    x += widthOf(node) + gap;
  }
}

void centerInX(double x, double gap, const Nodes& nodes) {
  rightInX(x - span(nodes, gap, widthOf) / 2, gap, nodes);
}
void leftInX(double x, double gap, const Nodes& nodes) {
  rightInX(x - span(nodes, gap, widthOf), gap, nodes);
}

void bottomInY(double y, double gap, const Nodes& nodes) {
  for (const Node node : existing(nodes)) {
    node.setAnchor(originShare(node), 0).setY(node.yScale() < 0 ? y + heightOf(node) : y);
    y += heightOf(node) + gap;
  }
}

void centerInY(double y, double gap, const Nodes& nodes) {
  bottomInY(y - span(nodes, gap, heightOf) / 2, gap, nodes);
}

void centerInXmidAnchor(double x, const Nodes& nodes) {
  const Nodes row = existing(nodes);
  const size_t middle = row.size() / 2;
  // Steps back to the row's left edge. Widths 40, 60 and 20 about x 100 start at 30, which puts
  // the centres at 50, 100 and 140.
  for (size_t i = 0; i < middle; ++i) x -= widthOf(row[i]);
  if (row.size() % 2 == 1) x -= widthOf(row[middle]) / 2;
  for (const Node node : row) {
    node.setX(x + widthOf(node) / 2);
    x += widthOf(node);
  }
}

void setY(double y, const Nodes& nodes) {
  for (const Node node : nodes) node.setY(y);
}

void bottom(Node node, Node reference) {
  // The two may have different parents, so the reference's edge is converted into the node's
  // parent, where `boundsInParent` is measured too.
  const double edge = node.parent().contentToLocal(reference.contentBounds().pointAt({0.5, 1})).y;
  if (reference) node.moveBy(0, edge - node.boundsInParent().yMax);
}

void center(Node group) { group.setAnchor(0.5, 0.5); }
void centerOnScreen(Node node) { node.at(node.parent().contentToLocal({_MW, _MH})); }

}  // namespace layout
