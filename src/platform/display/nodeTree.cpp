/*
 * Implements the handle side of the display tree. A Node is resolved through object() at the
 * moment of use; once its object is gone, queries answer empty and setters leave the tree alone.
 * Parents own their children, while tags, fields and returned lists hold mere handles. Insertion
 * and child queries go through content(), so a widget can route children to an inner object,
 * whereas reordering acts on the direct parent.
 */
#include "platform/display/object.hpp"
#include "util/logging.hpp"

using display::Object;

namespace {

class Container final : public display::Box {
 public:
  explicit Container(Size size) : Box(size) {
    isClipping = true;
    // Box's constructor has just set this to true; a container takes touches only through its
    // children.
    isSolid = false;
  }
  // A container tints what it holds: it has no box of its own to fill.
  // NOLINTNEXTLINE(bugprone-parent-virtual-call)
  void setFillColor(Color color) override { Object::setFillColor(color); }
};

const Node* findIn(const std::map<std::string, Node, std::less<>>& nodes, std::string_view tag) {
  const auto found = nodes.find(tag);
  return found == nodes.end() ? nullptr : &found->second;
}

}  // namespace

Node newGroup() { return display::make<Object>(); }
Node newGroup(Node parent) { return parent.add(newGroup()); }
Node newContainer(double width, double height) { return display::make<Container>(Size{width, height}); }

void Node::insert(Node child) const { insert(INT32_MAX, child); }

// Positions count from 1, and lower ones land at the back: insert(3, child) passes 2, so up to two
// siblings stay beneath it. The child leaves its old parent before the index is applied, and
// adopt() clamps large values to the top. When this node is gone, the child is removed too.
void Node::insert(int index, Node child) const {
  Object* self = object();
  self ? self->content().adopt(child, index > 1 ? index - 1 : 0) : child.removeSelf();
}

void Node::removeSelf() const {
  if (Object* self = object()) self->remove();
}

void Node::removeChildren() const {
  // Removal edits the live list and runs listeners, so this walks a copy; a handle whose object a
  // listener already removed no longer resolves and is skipped.
  const std::vector<Node> all = children();
  for (auto child = all.rbegin(); child != all.rend(); ++child) child->removeSelf();
}

Node Node::toFront() const {
  if (Object* above = parent().object()) above->adopt(*this);
  return *this;
}

Node Node::toBack() const {
  if (Object* above = parent().object()) above->adopt(*this, 0);
  return *this;
}

Node Node::parent() const {
  const Object* self = object();
  return self && self->parent() && self->parent() != &display::root() ? self->parent()->handle() : Node();
}

std::vector<Node> Node::children() const {
  std::vector<Node> all;
  if (Object* self = object()) {
    for (const auto& child : self->content().children()) all.push_back(child->handle());
  }
  return all;
}

int Node::numChildren() const {
  return isExist() ? static_cast<int>(object()->content().children().size()) : 0;
}

bool Node::isWithin(Node ancestor) const {
  for (const Object* at = object(); at; at = at->parent()) {
    if (at->handle() == ancestor) return true;
  }
  return false;
}

void Node::insertWithTag(std::string_view tag, Node child) const {
  insert(child);
  if (isExist()) object()->extras().tags[std::string(tag)] = child;
  if (child) child.object()->extras().tag = tag;
}

void Node::setField(std::string_view tag, Node node) const {
  if (Object* self = object()) self->extras().fields[std::string(tag)] = node;
}

Node Node::f(std::string_view tag) const {
  const Object::Extras* extras = isExist() ? object()->extrasIfAny() : nullptr;
  const Node* child = extras ? findIn(extras->tags, tag) : nullptr;
  return child ? *child : Node();
}

// Fields win over tags of the same name. For "row/icon" the slash is at 3, so "row" is looked up
// here and "icon" in the node it gives. Unlike f(), a missing name is logged.
Node Node::operator[](std::string_view path) const {
  if (!isExist()) return {};
  const size_t slash = path.find('/');
  const std::string_view tag = path.substr(0, slash);
  const Object::Extras& extras = object()->extras();
  const Node* found = findIn(extras.fields, tag);
  if (!found) found = findIn(extras.tags, tag);
  if (found) return slash == path.npos ? *found : (*found)[path.substr(slash + 1)];
  logging::error("No element is tagged '", tag, "'");
  return {};
}

// Listeners run after remove() has retired the whole subtree, so inside one this node no longer
// resolves.
Node Node::onRemove(Callback listener) const {
  if (Object* self = object()) self->extras().removeListeners.push_back(listener);
  return *this;
}

Node Node::onTouch(Fn<bool(const Touch&)> listener) const {
  if (Object* self = object()) self->extras().touchListeners.push_back(listener);
  return *this;
}

Node Node::onTap(Fn<bool(const Touch&)> listener) const {
  if (Object* self = object()) self->extras().tapListeners.push_back(listener);
  return *this;
}

Node Node::swallowTouches() const {
  const auto swallow = [] { return true; };
  return onTouch(swallow).onTap(swallow);
}

Node Node::clearListeners() const {
  if (Object* self = object()) self->extras().touchListeners = self->extras().tapListeners = {};
  return *this;
}

Node Node::setHitTestable(bool isHitTestable) const {
  if (Object* self = object()) self->isHitTestable = isHitTestable;
  return *this;
}
