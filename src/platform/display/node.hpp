#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/color.hpp"
#include "platform/display/geometry.hpp"
#include "platform/input/touch.hpp"
#include "platform/storage/resources.hpp"
#include "platform/time/task.hpp"
#include "platform/time/tween.hpp"
#include "util/fn.hpp"
#include "util/text.hpp"

namespace display {
class Object;
}

// Where a mask lies, relative to the origin of what it masks.
struct MaskPose {
  double x = 0, y = 0, xScale = 1, yScale = 1, rotation = 0;
};

// A weak handle to a display object. The tree owns the object; once it is removed, by whatever road, every
// call on the handle does nothing and every query gives a neutral answer. Copy and capture handles freely.
// A new object stands on top of the stage until it is added elsewhere.
class Node {
 public:
  bool isExist() const { return object() != nullptr; }
  explicit operator bool() const { return isExist(); }
  bool operator==(const Node&) const = default;

  // The same object as a more specific handle, which does nothing if the object is of another kind.
  template <class Kind>
  Kind as() const {
    Kind handle;
    static_cast<Node&>(handle) = *this;
    return handle;
  }

  // --- Tree. Whatever is added to a removed parent is removed too.
  template <class Child>
  Child add(Child child) const {
    insert(child);
    return child;
  }
  void insert(Node child) const;
  // `index` counts from 1, the back.
  void insert(int index, Node child) const;
  void removeSelf() const;
  void removeChildren() const;
  Node toFront() const;
  Node toBack() const;
  Node parent() const;
  std::vector<Node> children() const;
  int numChildren() const;
  bool isWithin(Node ancestor) const;

  // --- Tags
  void insertWithTag(std::string_view tag, Node child) const;
  // Makes any node reachable by tag from this one, as a layout's root reaches its "_" elements.
  void setField(std::string_view tag, Node node) const;
  // The child inserted under the tag; a dead handle when there is none.
  Node f(std::string_view tag) const;
  // A field or tagged child, or a path of them: root["_gBox/btnClose"]. An unknown tag is logged as an error.
  Node operator[](std::string_view path) const;

  // --- Place. Anchors default to the centre; a group has none until one is set, and then moves as one block.
  double x() const;
  double y() const;
  Point position() const;
  double xScale() const;
  double yScale() const;
  double rotation() const;
  Point anchor() const;
  Node at(double x, double y) const;
  Node at(Point position) const;
  Node moveBy(double dx, double dy) const;
  Node setX(double x) const;
  Node setY(double y) const;
  Node setScale(double scale) const;
  Node setScale(double xScale, double yScale) const;
  Node setXScale(double scale) const;
  Node setYScale(double scale) const;
  Node setRotation(double degrees) const;
  Node setAnchor(double x, double y) const;

  // --- Size, before the node's own scale. A group's is its children's bounds, hidden ones included.
  double width() const;
  double height() const;
  Node setSize(double width, double height) const;
  Node setWidth(double width) const;
  Node setHeight(double height) const;
  Bounds localBounds() const;
  Bounds boundsInParent() const;
  // On the canvas.
  Bounds contentBounds() const;
  Point localToContent(Point local = {}) const;
  Point contentToLocal(Point content) const;

  // --- Look. Alpha, tint, grey and additive blending pass down to children.
  bool isVisible() const;
  double alpha() const;
  Color fillColor() const;
  Node setVisible(bool isVisible) const;
  Node show() const { return setVisible(true); }
  Node hide() const { return setVisible(false); }
  Node setAlpha(double alpha) const;
  // On a group: its direct children, other groups aside.
  Node setFillColor(Color color) const;
  Node setTint(Color tint) const;
  // 0 is full colour, 1 is grey.
  Node setGrey(double amount) const;
  Node setAdditive(bool isAdditive = true) const;
  // White shows; black, and all beyond the picture, hides.
  Node setMask(const Resource& picture) const;
  Node clearMask() const;
  MaskPose maskPose() const;
  Node setMaskPose(const MaskPose& pose) const;

  // --- Text, for every kind of node that shows one.
  std::string text() const;
  Node setText(const Shown& text) const;

  // --- Input. A listener returns true to consume the event, which otherwise passes to what lies beneath.
  Node onTouch(Fn<bool(const Touch&)> listener) const;
  Node onTap(Fn<bool(const Touch&)> listener) const;
  Node swallowTouches() const;
  Node clearListeners() const;
  // Takes touches even while hidden or fully transparent.
  Node setHitTestable(bool isHitTestable = true) const;

  // --- Time. All of it ends when this node is removed.
  Task after(Millis delay, Callback onTime) const;
  // `times` 0 is without end.
  Task every(Millis period, Callback onTick, int times = 0) const;
  Task onFrame(Fn<void(Millis elapsed)> listener) const;
  Task to(const Tween& tween) const;
  // Jumps to the tween's values and plays back to the present ones.
  Task from(const Tween& tween) const;
  void cancelTweens() const;

  // --- Lifetime
  // The same callback, silent once this node is gone.
  template <class Function>
  auto whileAlive(Function function) const {
    return [owner = *this, function](const auto&... args) mutable -> void {
      if (owner) detail::callWithOrWithout(function, args...);
    };
  }
  // Makes an object, such as a panel's controller, that lives until the end of the frame in which this node
  // goes. Callbacks owned by the node or its children may therefore capture it by reference.
  template <class T, class... Args>
  T& own(Args&&... args) const {
    T* made = new T(static_cast<Args&&>(args)...);
    keep(made, [](void* kept) { delete static_cast<T*>(kept); });
    return *made;
  }
  // Runs at the removal itself, by whatever road; the node's handle is already dead.
  Node onRemove(Callback listener) const;

  // For the kinds of object; screens have no use for it.
  display::Object* object() const;

 private:
  friend class display::Object;
  void keep(void* owned, void (*destroy)(void*)) const;

  uint32_t index_ = 0;
  uint32_t generation_ = 0;
};

// The base of a specific handle: keeps its type through a chain of setters.
template <class Self, class Base = Node>
class Handle : public Base {
 public:
  Self at(double x, double y) const { return self(Node::at(x, y)); }
  Self at(Point position) const { return self(Node::at(position)); }
  Self setScale(double scale) const { return self(Node::setScale(scale)); }
  Self setScale(double xScale, double yScale) const { return self(Node::setScale(xScale, yScale)); }
  Self setAnchor(double x, double y) const { return self(Node::setAnchor(x, y)); }
  Self setSize(double width, double height) const { return self(Node::setSize(width, height)); }
  Self setVisible(bool isVisible) const { return self(Node::setVisible(isVisible)); }
  Self setAlpha(double alpha) const { return self(Node::setAlpha(alpha)); }
  Self setFillColor(Color color) const { return self(Node::setFillColor(color)); }
  Self setText(const Shown& text) const { return self(Node::setText(text)); }

 private:
  static Self self(Node node) { return node.as<Self>(); }
};

// Scenes lie at the bottom of the stage and parentless pop-ups above them. It owns what lasts the whole run.
Node stage();
// Always in front of the stage: the spinner, error dialogs, toasts.
Node frontLayer();

Node newGroup();
Node newGroup(Node parent);
// A group that clips its children, and their touches, to a box around its origin.
Node newContainer(double width, double height);
