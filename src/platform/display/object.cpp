#include "platform/display/object.hpp"

#include <algorithm>
#include <typeinfo>

#include "platform/display/picture.hpp"
#include "util/context.hpp"
#include "util/logging.hpp"

namespace display {
namespace {

// Whether the object is drawn, as the canvas decides it; if so, what places it on the canvas, the clip that
// it is drawn in and the alpha that it passes down.
bool placeOnCanvas(const Object& object, Matrix& placed, Bounds& clip, double& alpha) {
  if (object.parent() && !placeOnCanvas(*object.parent(), placed, clip, alpha)) return false;
  if (!object.isVisible || alpha * object.alpha < faintestAlpha) return false;
  alpha *= object.tint.a * object.alpha;
  placed = placed * object.matrix();
  if (object.isClipping) clip = clip.intersection(placed.apply(object.localBounds()));
  return true;
}

}  // namespace

struct Tree {
  struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
  };

  std::vector<Slot> slots;
  std::vector<uint32_t> freeSlots;
  std::unique_ptr<Object> root;
  Node stage, front;
  std::vector<std::unique_ptr<Object>> removed;
  std::vector<std::unique_ptr<void, void (*)(void*)>> orphans;
  // A group whose bounds may change under it, as they were; if they are not so at the turn's end, what it
  // holds has moved or is clipped anew.
  struct Reshaped {
    Node node;
    Bounds bounds;
    bool wasInSight = false;
    bool hasShifted() const {
      const Object* object = node.object();
      return object && object->localBounds() != bounds && (wasInSight || object->isInSight());
    }
  };

  bool hasChanged = true;
  // Changed this turn while out of sight: each asks for a frame if it is in sight at the turn's end.
  std::vector<Node> noted;
  std::vector<Reshaped> reshaped;
  uint32_t turn = 1;
  Bounds sight = Bounds::at(0, 0, _W, _H);

  static Tree& get() { return state<Tree>(); }

  // Once a turn, before the object's first change in it: what was made in this turn was never drawn. Past a
  // few thousand, as while the window is put away, a frame costs less than weighing them all.
  void note(Object& object) {
    if (hasChanged || object.notedIn_ == turn) return;
    object.notedIn_ = turn;
    if ((object.madeIn_ != turn && object.isInSight()) || isFull())
      hasChanged = true;
    else
      noted.push_back(object.handle());
  }

  void noteBounds(Object& object) {
    if (hasChanged || object.notedIn_ == turn || object.boundsNotedIn_ == turn) return;
    object.boundsNotedIn_ = turn;
    if (isFull())
      hasChanged = true;
    else
      reshaped.push_back(
          {object.handle(), object.localBounds(), object.madeIn_ != turn && object.isInSight()});
  }

  bool isFull() const { return noted.size() + reshaped.size() > 4000; }

  bool isAnyInSight() const {
    return std::ranges::any_of(noted,
                               [](Node node) {
                                 const Object* object = node.object();
                                 return object && object->isInSight();
                               }) ||
           std::ranges::any_of(reshaped, &Reshaped::hasShifted);
  }

  // Made on demand, because making an object needs the finished table.
  static Tree& withLayers() {
    Tree& tree = get();
    if (tree.root) return tree;
    tree.root = std::make_unique<Object>();
    for (Node* layer : {&tree.stage, &tree.front}) {
      Object& object = *tree.root->children_.emplace_back(std::make_unique<Object>());
      object.parent_ = tree.root.get();
      *layer = object.handle();
    }
    return tree;
  }
};

Matrix Object::Mask::matrix() const {
  return Matrix::placing({pose.x, pose.y}, pose.rotation, pose.xScale, pose.yScale);
}

Bounds Object::Mask::area() const { return Bounds::centred(picture->size); }

Object::Object() {
  Tree& tree = Tree::get();
  if (tree.freeSlots.empty()) {
    tree.freeSlots.push_back(tree.slots.size());
    tree.slots.emplace_back();
  }
  handle_.index_ = tree.freeSlots.back();
  tree.freeSlots.pop_back();
  tree.slots[handle_.index_].object = this;
  handle_.generation_ = tree.slots[handle_.index_].generation;
  madeIn_ = tree.turn;
}

Object::~Object() = default;

void Object::setSize(Size size) {
  const Bounds& bounds = localBounds();
  changing(Change::place);
  if (bounds.width() > 0 && size.width != bounds.width()) xScale = size.width / bounds.width();
  if (bounds.height() > 0 && size.height != bounds.height()) yScale = size.height / bounds.height();
  moved();
}

void Object::setFillColor(Color color) {
  fill = color;
  for (const auto& child : children_) {
    Object& object = *child;
    if (typeid(object) != typeid(Object)) object.setFillColor(color);
  }
}

void Object::adopt(Node child, size_t index) {
  Object* object = child.object();
  if (!object || !object->parent_) return;
  if (!handle_) return object->remove();
  if (handle_.isWithin(child)) return logging::error("A display object cannot be put inside itself");
  object->changing(Change::place);
  reshapingFrom(this);
  auto owned = object->detach();
  children_.insert(children_.begin() + std::min(index, children_.size()), std::move(owned));
  object->parent_ = this;
  object->remeasureAbove();
}

std::unique_ptr<Object> Object::detach() {
  auto& siblings = parent_->children_;
  // From the top: a new object is nearly always the stage's last child.
  const auto found =
      std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& s) { return s.get() == this; });
  auto owned = std::move(*found);
  siblings.erase(std::next(found).base());
  remeasureAbove();
  parent_ = nullptr;
  return owned;
}

void Object::retire(std::vector<Object*>& retired) {
  for (const auto& child : children_) child->retire(retired);
  Tree& tree = Tree::get();
  tree.slots[handle_.index_] = {nullptr, handle_.generation_ + 1};
  tree.freeSlots.push_back(handle_.index_);
  retired.push_back(this);
}

void Object::remove() {
  if (!handle_ || !parent_ || parent_ == Tree::get().root.get()) return;
  changing(Change::place);
  Tree::get().removed.push_back(detach());
  std::vector<Object*> retired;
  retire(retired);
  for (Object* object : retired) {
    object->onRemoved();
    if (!object->extras_) continue;
    for (const Callback& listener : object->extras_->removeListeners) logging::guarded(listener);
  }
}

Bounds Object::measure() const {
  Bounds bounds;
  for (const auto& child : children_) bounds.include(child->matrix().apply(child->localBounds()));
  return bounds;
}

const Bounds& Object::localBounds() const {
  if (!isMeasured_) bounds_ = measure();
  isMeasured_ = true;
  return bounds_;
}

const Bounds& Object::reach() const {
  if (isReached_) return reach_;
  reach_ = drawnArea();
  for (const auto& child : children_) {
    if (child->isVisible && child->alpha >= faintestAlpha)
      reach_.include(child->matrix().apply(child->reach()));
  }
  isReached_ = true;
  return reach_;
}

Matrix Object::matrix() const {
  Matrix placed = Matrix::placing(position, rotation, xScale, yScale);
  if (!isAnchored) return placed;
  const Point origin = placed.apply(Point{} - localBounds().pointAt(anchor));
  placed.tx = origin.x;
  placed.ty = origin.y;
  return placed;
}

Matrix Object::contentMatrix() const { return parent_ ? parent_->contentMatrix() * matrix() : matrix(); }

void Object::changing(Change change) {
  Tree& tree = Tree::get();
  if (!tree.hasChanged) {
    tree.note(*this);
    if (change == Change::place) {
      placeNotedIn_ = tree.turn;
      reshapingFrom(parent_);
    }
  }
  // Only what is drawn adds to the reach above.
  if (change == Change::showing) {
    for (Object* above = parent_; above && above->isReached_; above = above->parent_)
      above->isReached_ = false;
  }
}

// New bounds move what an anchored group holds and change what a clipping one shows, up to the first object
// whose bounds are its own.
void Object::reshapingFrom(Object* above) {
  for (; above && above->isSizedByChildren(); above = above->parent_) {
    if (above->isAnchored || above->isClipping) Tree::get().noteBounds(*above);
  }
}

void Object::remeasureAbove() {
  // A parent measured afresh neither way has told its own parent already.
  for (Object* above = parent_; above && (above->isMeasured_ || above->isReached_); above = above->parent_)
    above->isMeasured_ = above->isReached_ = false;
}

void Object::afterChange() {
  Tree& tree = Tree::get();
  if (madeIn_ == tree.turn)
    tree.note(*this);
  else if (placeNotedIn_ != tree.turn)
    tree.hasChanged = true;
}

void Object::moved() {
  remeasureAbove();
  afterChange();
}

void Object::resized() {
  isMeasured_ = isReached_ = false;
  moved();
}

void Object::changed() { Tree::get().hasChanged = true; }

bool Object::isInSight() const {
  Matrix placed;
  Bounds clip = Tree::get().sight;
  double alpha = 1;
  if (!placeOnCanvas(*this, placed, clip, alpha)) return false;
  const Bounds seen = placed.apply(reach()).intersection(clip);
  return seen.width() > 0 && seen.height() > 0;
}

Object::Extras& Object::extras() {
  if (!extras_) extras_ = std::make_unique<Extras>();
  return *extras_;
}

Box::Box(Size size) {
  isAnchored = isSolid = true;
  Box::setSize(size);
}

void Box::setSize(Size size) {
  size = {size.width > 0 ? size.width : 0, size.height > 0 ? size.height : 0};
  if (size_ == size) return;
  changing(Change::place);
  size_ = size;
  resized();
}

void Box::setFillColor(Color color) {
  if (fill == color) return;
  changing();
  fill = color;
}

Node place(std::unique_ptr<Object> object) {
  Object& stage = *Tree::withLayers().stage.object();
  object->parent_ = &stage;
  Object& placed = *stage.children_.emplace_back(std::move(object));
  placed.remeasureAbove();
  Tree::get().note(placed);
  return placed.handle();
}

Object& root() { return *Tree::withLayers().root; }

int objectCount() { return static_cast<int>(Tree::get().slots.size() - Tree::get().freeSlots.size()); }

bool takeChanged() {
  Tree& tree = Tree::get();
  if (!tree.hasChanged) tree.hasChanged = tree.isAnyInSight();
  tree.noted.clear();
  tree.reshaped.clear();
  ++tree.turn;
  return std::exchange(tree.hasChanged, false);
}

void setSight(const Bounds& sight) {
  Tree& tree = Tree::get();
  if (std::exchange(tree.sight, sight) != sight) tree.hasChanged = true;
}

void sweep() {
  Tree& tree = Tree::get();
  std::exchange(tree.orphans, {});
  // A destructor may remove more.
  while (!tree.removed.empty()) std::exchange(tree.removed, {});
}

}  // namespace display

using display::Tree;

display::Object* Node::object() const {
  if (generation_ == 0) return nullptr;
  const auto& slots = Tree::get().slots;
  return index_ < slots.size() && slots[index_].generation == generation_ ? slots[index_].object : nullptr;
}

void Node::keep(void* owned, void (*destroy)(void*)) const {
  (isExist() ? object()->extras().owned : Tree::get().orphans).emplace_back(owned, destroy);
}

Node stage() { return Tree::withLayers().stage; }
Node frontLayer() { return Tree::withLayers().front; }
