/*
 * The getters and setters of `Node` for place, size, look, mask and text. Each call resolves the
 * handle to its object first; a removed one yields a neutral answer or leaves the setter without
 * effect. Numeric setters pass their input through `sane`, and most then go through `setPlace` or
 * `setLook`, which skip unchanged values. Writers here call `changing` while the old value still
 * stands, and changes of place are followed by `moved`.
 */
#include <algorithm>
#include <cmath>

#include "platform/display/object.hpp"
#include "platform/display/picture.hpp"

using display::Object;

namespace {

template <class T>
T read(Node node, T Object::* field, T neutral) {
  const Object* object = node.object();
  return object ? object->*field : neutral;
}

// A new property that affects where the object lies belongs here rather than in `setLook`, which
// doesn't call `moved`. Equal values return early, so setting the same position each frame
// notifies nobody.
template <class T>
Node setPlace(Node node, T Object::* field, T value) {
  Object* object = node.object();
  if (!object || object->*field == value) return node;
  object->changing(Object::Change::place);
  object->*field = value;
  object->moved();
  return node;
}

// For properties that leave the geometry alone. `change` tells the object what kind of change is
// coming; visibility and alpha pass `showing` instead of the default.
template <class T>
Node setLook(Node node, T Object::* field, T value, Object::Change change = Object::Change::look) {
  Object* object = node.object();
  if (!object || object->*field == value) return node;
  object->changing(change);
  object->*field = value;
  return node;
}

// A formula fed by a bad answer can give anything; the tree holds only numbers that can be drawn.
double sane(double number) { return std::isnan(number) ? 0 : std::clamp(number, -1e7, 1e7); }

// A removed node gets the identity, so its conversions return the point they were given.
Matrix contentMatrixOf(Node node) { return node ? node.object()->contentMatrix() : Matrix(); }

// Only the picture is replaced. The pose stays, so a mask set after `clearMask` lies where the
// last one did unless it is given a new pose.
Node setMaskPicture(Node node, const display::Picture* picture) {
  if (Object* object = node.object()) {
    object->changing();
    object->extras().mask.picture = picture;
  }
  return node;
}

}  // namespace

double Node::x() const { return position().x; }
double Node::y() const { return position().y; }
Point Node::position() const { return read(*this, &Object::position, {}); }
double Node::xScale() const { return read(*this, &Object::xScale, 1.0); }
double Node::yScale() const { return read(*this, &Object::yScale, 1.0); }
double Node::rotation() const { return read(*this, &Object::rotation, 0.0); }
Point Node::anchor() const { return read(*this, &Object::anchor, {0.5, 0.5}); }

// NaN becomes 0 before `setPlace` compares, as NaN never equals itself and would count as a change
// each time.
Node Node::at(double x, double y) const { return setPlace(*this, &Object::position, {sane(x), sane(y)}); }
Node Node::at(Point position) const { return at(position.x, position.y); }
// Relative to the present position: from (10, 20), a move by (5, -5) ends at (15, 15). The sum is
// bounded by `at` like any other position.
Node Node::moveBy(double dx, double dy) const { return at(position() + Point{dx, dy}); }
Node Node::setX(double x) const { return at(x, y()); }
Node Node::setY(double y) const { return at(x(), y); }
Node Node::setScale(double scale) const { return setScale(scale, scale); }
Node Node::setScale(double xScale, double yScale) const { return setXScale(xScale).setYScale(yScale); }
Node Node::setXScale(double scale) const { return setPlace(*this, &Object::xScale, sane(scale)); }
Node Node::setYScale(double scale) const { return setPlace(*this, &Object::yScale, sane(scale)); }
Node Node::setRotation(double degrees) const { return setPlace(*this, &Object::rotation, sane(degrees)); }

Node Node::setAnchor(double x, double y) const {
  // Marked separately, because an anchor equal to the stored one makes the next call return early.
  // Setting (0.5, 0.5) on a group must still make it count as anchored.
  setPlace(*this, &Object::isAnchored, true);
  return setPlace(*this, &Object::anchor, {sane(x), sane(y)});
}

double Node::width() const { return localBounds().width(); }
double Node::height() const { return localBounds().height(); }

Node Node::setSize(double width, double height) const {
  if (Object* self = object()) self->setSize({sane(width), sane(height)});
  return *this;
}

// The other side is read back from the present bounds and set again, so on an image this fixes
// both sides and later pictures no longer bring their own size.
Node Node::setWidth(double width) const { return setSize(width, height()); }
Node Node::setHeight(double height) const { return setSize(width(), height); }

Bounds Node::localBounds() const {
  const Bounds bounds = isExist() ? object()->localBounds() : Bounds();
  // Empty bounds have infinite sides by default, which would spoil any arithmetic done by the
  // caller. A box of zero size at the origin stands in, so an empty group still maps to a point.
  return bounds.isEmpty() ? Bounds::centred({}) : bounds;
}

Bounds Node::boundsInParent() const {
  // Goes through the object's own matrix only, whereas `contentBounds` uses the one that leads to
  // the canvas. A turned node gives the upright box around its corners.
  return (isExist() ? object()->matrix() : Matrix()).apply(localBounds());
}
Bounds Node::contentBounds() const { return contentMatrixOf(*this).apply(localBounds()); }
Point Node::localToContent(Point local) const { return contentMatrixOf(*this).apply(local); }
// For a node scaled to 0 the inverse sends the point to (1e9, 1e9), far outside any box of usual
// size, so a hit test there misses.
Point Node::contentToLocal(Point content) const { return contentMatrixOf(*this).inverse().apply(content); }

bool Node::isVisible() const { return read(*this, &Object::isVisible, false); }
double Node::alpha() const { return read(*this, &Object::alpha, 0.0); }
Color Node::fillColor() const { return read(*this, &Object::fill, {}); }
Node Node::setVisible(bool isVisible) const {
  return setLook(*this, &Object::isVisible, isVisible, Object::Change::showing);
}
Node Node::setAlpha(double alpha) const {
  // `sane` comes first because `std::clamp` lets NaN through: NaN gives 0, 1.5 gives 1.
  return setLook(*this, &Object::alpha, std::clamp(sane(alpha), 0., 1.), Object::Change::showing);
}
Node Node::setTint(Color tint) const { return setLook(*this, &Object::tint, tint); }
Node Node::setGrey(double amount) const {
  return setLook(*this, &Object::grey, std::clamp(sane(amount), 0., 1.));
}
Node Node::setAdditive(bool isAdditive) const { return setLook(*this, &Object::isAdditive, isAdditive); }

Node Node::setFillColor(Color color) const {
  if (Object* self = object()) self->setFillColor(color);
  return *this;
}

Node Node::setMask(const Resource& picture) const {
  return setMaskPicture(*this, display::requirePicture(picture));
}
Node Node::clearMask() const { return setMaskPicture(*this, nullptr); }
MaskPose Node::maskPose() const { return isExist() ? object()->extras().mask.pose : MaskPose(); }

Node Node::setMaskPose(const MaskPose& pose) const {
  if (Object* self = object()) {
    // Unlike `setLook`, this doesn't compare with the old pose, so each call reports a change.
    self->changing();
    self->extras().mask.pose = pose;
  }
  return *this;
}

// A kind of node without text and a removed node both give an empty string, so the result can't
// tell them from a blank label.
std::string Node::text() const { return isExist() ? object()->text().value_or("") : ""; }

Node Node::setText(const Shown& text) const {
  if (Object* self = object()) self->setText(text.text);
  return *this;
}
