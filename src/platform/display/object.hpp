#pragma once

#include <map>
#include <memory>
#include <optional>

#include "platform/display/node.hpp"

namespace render {
class Canvas;
struct State;
}  // namespace render

namespace display {

struct Picture;

// What a Node refers to. On its own it is a group; each kind of drawing and each widget derives from it and
// comes with a Handle. Only those include this header.
class Object {
 public:
  struct Mask {
    const Picture* picture = nullptr;
    MaskPose pose;
    Matrix matrix() const;
    Bounds area() const;
  };

  // What few objects have.
  struct Extras {
    std::map<std::string, Node, std::less<>> tags, fields;
    std::string tag;
    std::vector<Fn<bool(const Touch&)>> touchListeners, tapListeners;
    std::vector<Callback> removeListeners;
    std::vector<std::unique_ptr<void, void (*)(void*)>> owned;
    Mask mask;
  };

  // Takes its place in the tree's table, so a constructor can already use `handle()` and add children.
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // --- What a kind may change
  virtual void draw(render::Canvas&, const render::State&) const {}
  virtual void setSize(Size size);
  virtual void setFillColor(Color color);
  virtual void setText(const std::string&) {}
  // A kind that shows a text gives all of it here, whatever pieces it is drawn in.
  virtual std::optional<std::string> text() const { return std::nullopt; }
  // Where inserted children go.
  virtual Object& content() { return *this; }
  virtual void onRemoved() {}

  Node handle() const { return handle_; }
  Object* parent() const { return parent_; }
  const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
  // Puts a child on this very object, past `content()`; by default on top.
  void adopt(Node child, size_t index = SIZE_MAX);
  void remove();

  const Bounds& localBounds() const;
  // Where it and its children may draw, in its own coordinates: past its bounds by an outline or a shadow.
  const Bounds& reach() const;
  Matrix matrix() const;
  Matrix contentMatrix() const;
  // What a change may alter besides how the object looks: whether it is drawn at all, or its place or bounds.
  enum class Change { look, showing, place };
  // Call before a change to what this object draws. It asks for a frame only if the object can be seen before
  // the change or once the turn is over.
  void changing(Change change = Change::look);
  // Call after a change of place, or of size: bounds above are measured again. Without `changing(place)`
  // first, a frame is drawn.
  void moved();
  void resized();
  // Asks for a frame, whatever changed.
  static void changed();
  // Whether it is shown, and any of its reach lies on the screen and inside every clip above it.
  bool isInSight() const;

  Extras& extras();
  const Extras* extrasIfAny() const { return extras_.get(); }
  const Mask* mask() const { return extras_ && extras_->mask.picture ? &extras_->mask : nullptr; }

  Point position;
  double xScale = 1, yScale = 1, rotation = 0;
  Point anchor{0.5, 0.5};
  double alpha = 1, grey = 0;
  Color fill, tint;
  bool isAnchored = false;
  bool isVisible = true, isAdditive = false, isHitTestable = false;
  bool isSolid = false;     // takes touches over all of its bounds; a group only through its children
  bool isClipping = false;  // to its bounds

 protected:
  // The bounds in the object's own coordinates.
  virtual Bounds measure() const;
  virtual bool isSizedByChildren() const { return true; }
  // What it draws itself, in its own coordinates; a group draws nothing. A kind that draws and is no box, or
  // that draws past its box, gives its own.
  virtual Bounds drawnArea() const { return {}; }

 private:
  friend struct Tree;
  std::unique_ptr<Object> detach();
  void retire(std::vector<Object*>& retired);
  void reshapingFrom(Object* above);
  void remeasureAbove();
  void afterChange();

  Node handle_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::unique_ptr<Extras> extras_;
  mutable Bounds bounds_, reach_;
  mutable bool isMeasured_ = false, isReached_ = false;
  // The turns of the loop in which it was made and in which a change to it was last noted.
  uint32_t madeIn_ = 0, notedIn_ = 0, placeNotedIn_ = 0, boundsNotedIn_ = 0;

  friend Node place(std::unique_ptr<Object> object);
};

// An object with a size of its own, centred on its origin.
class Box : public Object {
 public:
  explicit Box(Size size);
  Size size() const { return size_; }
  void setSize(Size size) override;
  void setFillColor(Color color) override;

 protected:
  Bounds measure() const override { return Bounds::centred(size_); }
  bool isSizedByChildren() const override { return false; }
  Bounds drawnArea() const override { return localBounds(); }

 private:
  Size size_;
};

// Touch sensors and blockers have an alpha of 0.01; filling the screen with one would cost much and show
// nothing, so what is fainter than this is not drawn.
constexpr double faintestAlpha = 0.011;

inline Bounds grown(const Bounds& bounds, double by) {
  return bounds.isEmpty() ? bounds
                          : Bounds{bounds.xMin - by, bounds.yMin - by, bounds.xMax + by, bounds.yMax + by};
}

// The drawn area of a kind that may draw anywhere: beyond any canvas, yet small enough to be moved and
// scaled.
constexpr Bounds anywhere{-1e9, -1e9, 1e9, 1e9};

// Hands a new object to the tree, on top of the stage.
Node place(std::unique_ptr<Object> object);

template <class Kind, class... Args>
Node make(Args&&... args) {
  return place(std::unique_ptr<Object>(new Kind(static_cast<Args&&>(args)...)));
}

// Null when the node is gone or of another kind.
template <class Kind>
Kind* objectOf(Node node) {
  return dynamic_cast<Kind*>(node.object());
}

// The stage and the front layer.
Object& root();
int objectCount();
// Whether anything that can be seen has changed since the last call, which ends a turn of the loop.
bool takeChanged();
// The part of the canvas that the window shows; the canvas itself until it is told.
void setSight(const Bounds& sight);
// Frees what was removed; the end of each frame does.
void sweep();

}  // namespace display
