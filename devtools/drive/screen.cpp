#include "drive/screen.hpp"

#include "drive/checkout.hpp"
#include "platform/display/image.hpp"
#include "platform/display/object.hpp"
#include "platform/input/input.hpp"
#include "platform/render/graphics.hpp"
#include "platform/scenes/sceneManager.hpp"
#include "platform/time/scheduler.hpp"
#include "util/context.hpp"
#include "util/filelib.hpp"
#include "util/stringUtil.hpp"

namespace drive {
namespace {

struct Captions {
  Value byPicture = Value::fromJson(filelib::read(checkout::artPath("captions.json")).value_or(""));
};

struct Looking {
  Matrix matrix;
  Bounds clip;
  double alpha;
  bool isInsideText;
};

void look(const display::Object& object, Looking from, std::vector<Sight>& all) {
  from.alpha *= object.alpha;
  if (!object.isVisible || from.alpha <= 0) return;
  from.matrix = from.matrix * object.matrix();
  const Bounds seen = from.matrix.apply(object.localBounds()).intersection(from.clip);
  if (seen.isEmpty()) return;
  if (object.isClipping) from.clip = seen;
  Sight sight{object.handle(), "", object.extrasIfAny() ? object.extrasIfAny()->tag : "", seen};
  if (!from.isInsideText && from.alpha > 0.02) {
    const auto text = object.text();
    from.isInsideText = text.has_value();
    sight.text = text ? *text : state<Captions>().byPicture[sight.node.as<Image>().filePath()].text();
  }
  all.push_back(sight);
  for (const auto& child : object.children()) look(*child, from, all);
}

}  // namespace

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
  graphics::batchScreen(graphics::Viewport(_W, _H));
  Value figures = counts();
  return figures.merge({{"textures", graphics::stats().textures}, {"batches", graphics::stats().batches}});
}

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
