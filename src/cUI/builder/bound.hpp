#pragma once

#include <map>

#include "cUI/bindings.hpp"
#include "cUI/builder/element.hpp"

namespace prefabs {

// One property of a node that shows a bound name.
struct Target {
  enum class Kind { text, rich, markup, visible, enabled, available, picture, fillColor, rows };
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
  double rowTop = 0;           // the first row's, on a list
  bool isOnSight = false;      // a table's rows, built as they come into sight
  std::optional<Value> shown;  // what was last written
  std::vector<Row> rows;
};

// The bound properties of a layout's own lines, kept with its root, and what the screen declared for them.
struct Bound {
  struct Declared {
    cui::Bindings bindings;
    cui::RowHooks rowHooks;
  };

  Node root;
  std::string layout;
  std::vector<Target> targets;
  std::map<std::string, Fn<Value()>, std::less<>> bindings;
  std::map<std::string, cui::RowHook, std::less<>> rowHooks;
  // A hook or a binding may change the model, bind anew or remove the root while an update writes: what it
  // asks waits until the writing ends.
  bool isUpdating = false;
  bool isAsked = false;
  std::optional<Declared> declared;
};

// Keeps what the element's keys bind, on the root of its layout.
void keepTargets(Node root, Node node, const Element& element);
// Logs each name that the layout uses and the bindings lack, each binding that no line uses, and each hook
// that no list's rows use. During an update, it takes effect once that update has written.
void declare(Bound& bound, cui::Bindings bindings, cui::RowHooks rowHooks = {});
// Binds a row's own lines to the fields of its record; a field the record lacks is logged as an error.
void bindRecord(Bound& bound, const Value& record);
// Writes each property whose value differs from what it last wrote, and tells whether it wrote any. Called
// while it writes, it runs again once it has written; it stops when the root goes.
bool update(Bound& bound);

}  // namespace prefabs
