/*
 * Reads the tree of display objects to tell what can be seen and touched. look descends from the
 * root with the matrix, clip and alpha gathered so far and lists each visible object as a Sight;
 * the text queries are built on that list. findInList makes a descent of its own that ignores
 * clipping, because it seeks text scrolled out of view. whyUntouchable asks the input system what
 * lies under a sight's centre.
 */
#include "drive/screen.hpp"

#include "drive/checkout.hpp"
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/input/input.hpp"
#include "platform/render/graphics.hpp"
#include "platform/scenes/sceneManager.hpp"
#include "platform/scroll/scrollObject.hpp"
#include "platform/time/scheduler.hpp"
#include "util/context.hpp"
#include "util/filelib.hpp"
#include "util/stringUtil.hpp"

namespace drive {
namespace {

struct Captions {
  Value byPicture = Value::fromJson(filelib::read(checkout::artPath("captions.json")).value_or(""));
};

// What a parent hands down. It is passed by value, so changes made for one child never reach its
// siblings.
struct Looking {
  Matrix matrix;
  Bounds clip;
  double alpha;
  bool isInsideText;
};

void look(const display::Object& object, Looking from, std::vector<Sight>& all) {
  // Alphas multiply on the way down: 0.5 within 0.5 is 0.25. A hidden object takes its whole
  // subtree with it.
  from.alpha *= object.alpha;
  if (!object.isVisible || from.alpha <= 0) return;
  from.matrix = from.matrix * object.matrix();
  const Bounds seen = from.matrix.apply(object.localBounds()).intersection(from.clip);
  if (seen.isEmpty()) return;
  // Already cut by the outer clip, so nested clips can only shrink.
  if (object.isClipping) from.clip = seen;
  Sight sight{object.handle(), "", object.extrasIfAny() ? object.extrasIfAny()->tag : "", seen};
  // An object too faint to read, or inside a text, is still listed but without words; otherwise
  // the parts of a text could repeat it.
  if (!from.isInsideText && from.alpha > 0.02) {
    const auto text = object.text();
    from.isInsideText = text.has_value();
    sight.text = text ? *text : state<Captions>().byPicture[sight.node.as<Image>().filePath()].text();
  }
  // Added before its children, which keeps the list in order from back to front.
  all.push_back(sight);
  for (const auto& child : object.children()) look(*child, from, all);
}

struct Held {
  scroll::ScrollObject* list = nullptr;
  Matrix inList;  // from the object to the list's window
};

// The first shown text holding `part` that a list holds, wherever the list has scrolled.
std::optional<Held> findInList(const display::Object& object, Held from, std::string_view part) {
  if (!object.isVisible || object.alpha <= 0) return std::nullopt;
  // Done before the switch to an inner list below, which starts a new matrix; the result is thus
  // relative to the innermost list and leaves out that list's own matrix.
  if (from.list) from.inList = from.inList * object.matrix();
  if (from.list && stringUtil::contains(object.text().value_or(""), part)) return from;
  if (auto* list = dynamic_cast<scroll::ScrollObject*>(const_cast<display::Object*>(&object)))
    from = {list, {}};
  for (const auto& child : object.children()) {
    if (auto found = findInList(*child, from, part)) return found;
  }
  return std::nullopt;
}

}  // namespace

bool scrollToText(std::string_view part) {
  const std::optional<Held> held = findInList(display::root(), {}, part);
  if (!held) return false;
  // The text's origin as the list sees it. With the offset at -100 and the text at 250, the list
  // jumps to -350, which brings the text to 0; x stays as it was.
  const Point centre = held->inList.apply(Point{});
  const Point at = held->list->offset();
  held->list->handle().as<ScrollView>().jumpTo({at.x, at.y - centre.y});
  return true;
}

std::vector<Sight> sights() {
  std::vector<Sight> all;
  look(display::root(), {{}, Bounds::at(0, 0, _W, _H), 1, false}, all);
  return all;
}

std::vector<std::string> visibleTexts() {
  std::vector<std::string> texts;
  for (const Sight& sight : sights()) {
    if (!sight.text.empty()) texts.push_back(sight.text);
  }
  return texts;
}

bool showsText(std::string_view part) {
  return std::ranges::any_of(visibleTexts(),
                             [part](const std::string& text) { return stringUtil::contains(text, part); });
}

std::string frontScene() {
  const SceneManager& scenes = sceneManager();
  return scenes.overlay() ? scenes.overlayName() : scenes.currentSceneName();
}

Value counts() {
  using scheduler::Kind;
  return {{"nodes", display::objectCount()},
          {"timers", scheduler::count(Kind::timer) + scheduler::count(Kind::frameListener)},
          {"tweens", scheduler::count(Kind::tween)}};
}

Value stats() {
  // Drawn first, so that the textures and batches read below belong to this screen.
  graphics::batchScreen(graphics::Viewport(_W, _H));
  Value figures = counts();
  return figures.merge({{"textures", graphics::stats().textures}, {"batches", graphics::stats().batches}});
}

// The first listening node under the centre decides. A label inside a button counts as touchable:
// the label is met, isReached becomes true, and the button then listens. A listener met before any
// part of the sight covers it, unless it is a sibling sensor smaller than the canvas.
std::string whyUntouchable(const Sight& sight) {
  const auto isBlocker = [](Node node) { return node.contentBounds().contains(Bounds::at(0, 0, _W, _H)); };
  bool isReached = false;
  for (const Node node : input::nodesAt(sight.seen.centre())) {
    isReached |= node.isWithin(sight.node);
    if (!input::listens(node)) continue;
    // A sensor laid over a caption belongs to it; a dialog's mask does not.
    const bool isOwnSensor = node.isWithin(sight.node.parent()) && !isBlocker(node);
    return isReached || isOwnSensor ? "" : "is covered";
  }
  return "takes no touch";
}

}  // namespace drive
