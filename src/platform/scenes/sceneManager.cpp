/*
 * Runs changes of scene and overlay one at a time from a queue, so a scene that asks for another
 * change in its own create, show or hide gets it once the running one ends. A slot is left before
 * it is filled, and a change of scene takes the overlay away first.
 */
#include "platform/scenes/sceneManager.hpp"

#include <algorithm>

#include "platform/display/shape.hpp"
#include "util/context.hpp"
#include "util/logging.hpp"

SceneManager& sceneManager() { return state<SceneManager>(); }

bool SceneManager::isRegistered(std::string_view name) {
  return Registered<SceneMaker>::find(name) != nullptr;
}

void SceneManager::gotoScene(const std::string& name, const SceneParams& params) {
  inTurn([=, this] {
    leave(overlay_, false);
    // Going to the name already showing destroys that scene in either mode, so it is created anew
    // below.
    leave(current_, !isRecycled_ && current_.name != name);
    const auto kept = std::ranges::find(hidden_, name, &Open::name);
    if (kept == hidden_.end()) return open(current_, name, params);
    current_ = *kept;
    hidden_.erase(kept);
    current_.frame.show();
    if (Scene* scene = current_.get()) scene->show();
  });
}

void SceneManager::showOverlay(const std::string& name, const SceneParams& params) {
  inTurn([=, this] {
    leave(overlay_, false);
    open(overlay_, name, params);
  });
}

void SceneManager::hideOverlay() {
  inTurn([this] { leave(overlay_, false); });
}

void SceneManager::removeHidden() {
  for (const Open& hidden : std::exchange(hidden_, {})) {
    if (Scene* scene = hidden.get()) scene->destroy();
    hidden.frame.removeSelf();
  }
}

void SceneManager::inTurn(Callback change) {
  // The running change stays at the front until it ends, which is how a nested call knows to
  // return. Pushing to a deque leaves the reference to it valid.
  changes_.push_back(change);
  if (changes_.size() > 1) return;
  for (; !changes_.empty(); changes_.pop_front()) logging::guarded(changes_.front());
}

void SceneManager::open(Open& slot, const std::string& name, const SceneParams& params) {
  const SceneMaker* maker = Registered<SceneMaker>::find(isRegistered(name) ? name : fallbackName);
  if (!maker) return logging::error("There is no scene '", name, "'");
  if (!layer_) layer_ = newGroup().toBack();
  const Node frame = newGroup(layer_);
  if (&slot == &overlay_)
    frame.add(newRect(3 * _W, 3 * _H)).at(_MW, _MH).hide().setHitTestable().swallowTouches();
  // The frame owns the scene, so the slot's plain pointer counts only while the frame lives, as
  // Open::get checks.
  Scene& scene = *frame.own<std::unique_ptr<Scene>>((*maker)());
  scene.view_ = newGroup(frame);
  scene.name_ = name;
  // The slot is filled before adopt and create, so both already find the scene in its place.
  slot = {name, frame, &scene, params.model};
  scene.adopt(params);
  scene.create(params);
  logging::info(name, " had create");
  scene.show();
}

void SceneManager::leave(Open& slot, bool isKept) {
  if (Scene* scene = slot.get()) {
    scene->hide();
    if (!isKept) scene->destroy();
  }
  const Open left = std::exchange(slot, {});
  if (!isKept && left.frame) logging::info(left.name, " had destroy");
  if (!isKept) return left.frame.removeSelf();
  if (left.frame.hide()) hidden_.push_back(left);
}
