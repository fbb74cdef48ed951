/*
 * Routes the touches of a single finger to the nodes beneath it. touch() updates the shared Finger
 * state, gets the path from nodesAt() and passes the event along until a listener consumes it; a
 * short touch then sends a tap down the same path. A focused node takes the place of the path for
 * touches, though not for taps. Setting or stealing the focus changes the same state, so listeners
 * can redirect a touch while it lasts.
 */
#include "platform/input/input.hpp"

#include <algorithm>
#include <unordered_map>

#include "platform/display/object.hpp"
#include "platform/display/picture.hpp"
#include "platform/input/textField.hpp"
#include "platform/render/bitmap.hpp"
#include "platform/system/native.hpp"
#include "platform/time/appClock.hpp"
#include "util/context.hpp"
#include "util/logging.hpp"

namespace input {
namespace {

using display::Object;
using Listeners = std::vector<Fn<bool(const Touch&)>> Object::Extras::*;

// A distance of exactly 10 on an axis still taps: from (100, 100), a release at (110, 95) does and
// one at (111, 100) does not.
constexpr double tapSlack = 10;

struct Finger {
  std::optional<Touch> touch;
  Node focus;
  bool wasFocused = false;  // the holder of a touch may go; the rest of that touch is then nobody's
  bool canTap = false;
  // Each mask is loaded once and kept, as the hit test runs again with every move.
  std::unordered_map<const display::Picture*, render::Bitmap> masks;
};

bool shows(const Object::Mask& mask, Point local) {
  const Point point = mask.matrix().inverse().apply(local) - mask.area().pointAt({});
  const auto [entry, isNew] = state<Finger>().masks.try_emplace(mask.picture);
  if (isNew) entry->second = render::Bitmap::load(mask.picture->path);
  const render::Bitmap& bitmap = entry->second;
  // The range is checked before the casts, since -0.5 would be cut to pixel 0 and count as inside.
  return point.x >= 0 && point.y >= 0 && point.x < bitmap.width && point.y < bitmap.height &&
         bitmap.at(static_cast<int>(point.x), static_cast<int>(point.y)).r > 0;
}

void collect(const Object& object, Point inParent, std::vector<Node>& hits) {
  // An invisible object is skipped with all its children unless it is marked as hit-testable.
  if ((!object.isVisible || object.alpha <= 0) && !object.isHitTestable) return;
  const Point local = object.matrix().inverse().apply(inParent);
  if (object.isClipping && !object.localBounds().contains(local)) return;
  const size_t before = hits.size();
  const auto& children = object.children();
  for (auto child = children.rbegin(); child != children.rend(); ++child) collect(**child, local, hits);
  // An object is hit through a child, or by itself when it is solid and its bounds hold the point.
  if (hits.size() == before && !(object.isSolid && object.localBounds().contains(local))) return;
  hits.push_back(object.handle());
  // A point outside the mask takes back the object and everything its children added since
  // `before`.
  if (object.mask() && !shows(*object.mask(), local)) hits.resize(before);
}

bool tell(Node node, Listeners kind, const Touch& touch) {
  const Object::Extras* extras = node ? node.object()->extrasIfAny() : nullptr;
  if (!extras) return false;
  bool isConsumed = false;
  // Walks a copy, as a listener may change the list. Consuming a touch does not keep it from the
  // node's other listeners, only from the nodes after it.
  for (const auto& listener : std::vector(extras->*kind)) {
    if (node) logging::guarded([&] { isConsumed |= listener(touch); });
  }
  return isConsumed;
}

void passDown(const std::vector<Node>& nodes, Listeners kind, const Touch& touch) {
  std::ignore = std::ranges::any_of(nodes, [&](Node node) { return tell(node, kind, touch); });
}

// Stops at the first node that has gone since, or a tap would fall through the dialog that it closed.
void tap(std::vector<Node> nodes, const Touch& touch) {
  nodes.erase(std::ranges::find(nodes, false, &Node::isExist), nodes.end());
  passDown(nodes, &Object::Extras::tapListeners, touch);
}

}  // namespace

void touch(Touch::Phase phase, Point position) {
  Finger& finger = state<Finger>();
  if (phase == Touch::Phase::began) {
    // A touch still under way is cancelled first, so its listeners hear an end. Without one, the
    // inner call returns early.
    touch(Touch::Phase::cancelled, position);
    finger.touch = Touch{.start = position};
    finger.canTap = true;
    setFocus({});
  }
  if (!finger.touch) return;
  const Touch event = *(finger.touch = Touch{phase, position, finger.touch->start, appClock::now()});
  // Once lost, the tap stays lost, even if the finger comes back to its start.
  finger.canTap = finger.canTap && !event.hasMoved(tapSlack);
  if (event.isOver()) finger.touch.reset();
  // Found first: what a release opens must not hear the tap of that same touch.
  const auto beneath = finger.wasFocused && !event.isOver() ? std::vector<Node>() : nodesAt(position);
  // Noted before the listeners run: if one of them moves the keyboard to another field, that field
  // must not lose it below.
  const Node edited = textEntry::focused();
  passDown(finger.wasFocused ? std::vector{finger.focus} : beneath, &Object::Extras::touchListeners, event);
  // Only now, for a screen that had made way for the keyboard moves back, and the touched button with it.
  const bool isBesideField = edited == textEntry::focused() && !edited.contentBounds().contains(position);
  if (phase == Touch::Phase::began && isBesideField) textEntry::end();
  if (event.isOver()) setFocus({});
  if (phase == Touch::Phase::ended && finger.canTap) tap(beneath, event);
}

void pressBack() { textEntry::focused() ? textEntry::end() : native::events().backKey.emit(); }

void setFocus(Node node) {
  state<Finger>().focus = node;
  state<Finger>().wasFocused = node.isExist();
}

Node focus() { return state<Finger>().focus; }

void stealFocus(Node node) {
  Finger& finger = state<Finger>();
  finger.canTap = false;
  // The focus is cleared before the old holder hears of it. A node that steals from itself gets no
  // cancellation.
  if (const Node holder = std::exchange(finger.focus, {}); finger.touch && holder != node) {
    Touch cancelled = *finger.touch;
    cancelled.phase = Touch::Phase::cancelled;
    tell(holder, &Object::Extras::touchListeners, cancelled);
  }
  setFocus(node);
}

std::vector<Node> nodesAt(Point position) {
  std::vector<Node> hits;
  collect(display::root(), position, hits);
  return hits;
}

bool listens(Node node) {
  const Object::Extras* extras = node ? node.object()->extrasIfAny() : nullptr;
  return extras && (!extras->touchListeners.empty() || !extras->tapListeners.empty());
}

}  // namespace input
