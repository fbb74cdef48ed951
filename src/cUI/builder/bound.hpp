#pragma once

#include <map>

#include "cUI/bindings.hpp"
#include "cUI/builder/element.hpp"

namespace prefabs {

// One property of a node that shows a bound name.
struct Target {
  enum class Kind { text, rich, visible, enabled, picture, fillColor, rows };
  struct Row {
    Value item;
    Node node;
  };

  Node node;
  Kind kind;
  std::string pattern;  // a text's, with its `{name}`s; any other kind's one name
  Module module;        // where a picture's art and a row's builder lie
  std::string rowBuilder;
  double rowHeight = 0;
  std::optional<Value> shown;  // what was last written
  std::vector<Row> rows;
};

// The bound properties of a layout's own lines, kept with its root, and what the screen declared for them.
struct Bound {
  std::string layout;
  std::vector<Target> targets;
  std::map<std::string, Fn<Value()>, std::less<>> bindings;
};

// Keeps what the element's keys bind, on the root of its layout.
void keepTargets(Node root, Node node, const Element& element);
// Logs each name that the layout uses and the bindings lack, and each binding that no line uses.
void declare(Bound& bound, cui::Bindings bindings);
// Writes each property whose value differs from what it last wrote.
void update(Bound& bound);

}  // namespace prefabs
