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
  Matrix matrix() const;
  Matrix contentMatrix() const;
  // Call after a change of place, or of size: bounds above are measured again and a frame is drawn.
  void moved();
  void resized();
  static void changed();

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

 private:
  friend struct Tree;
  std::unique_ptr<Object> detach();
  void retire(std::vector<Object*>& retired);

  Node handle_;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::unique_ptr<Extras> extras_;
  mutable Bounds bounds_;
  mutable bool isMeasured_ = false;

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

 private:
  Size size_;
};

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
// Whether anything has changed since the last call.
bool takeChanged();
// Frees what was removed; the end of each frame does.
void sweep();

}  // namespace display
