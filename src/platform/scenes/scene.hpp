#pragma once

#include <memory>

#include "platform/display/node.hpp"
#include "util/registry.hpp"
#include "util/value.hpp"

// The state that a scene is handed with its opening and keeps for its life; the layers above give it its
// kind.
class SceneModel {
 public:
  virtual ~SceneModel() = default;
};

struct SceneParams {
  Value values;
  Value enterData;
  Callback onComplete;
  std::shared_ptr<SceneModel> model;   // the one that answered the entry, when there was one
  std::shared_ptr<SceneModel> handed;  // another model that the opening screen lends, such as its contest

  const Value& operator[](Value::Key key) const { return values[key]; }
};

// A screen. It lives until the end of the frame in which its view goes, so callbacks owned by the view, or by
// anything in it, may capture `this`.
class Scene {
 public:
  virtual ~Scene() = default;

  // Just before `create`, with the same params, whose model may be null.
  virtual void adopt([[maybe_unused]] const SceneParams& params) {}
  virtual void create(const SceneParams& params) = 0;
  virtual void show() {}
  virtual void hide() {}
  virtual void destroy() {}

  // Both are set before `create`.
  Node view() const { return view_; }
  const std::string& name() const { return name_; }

 protected:
  Task after(Millis delay, Callback onTime) const { return view_.after(delay, onTime); }
  Task every(Millis period, Callback onTick) const { return view_.every(period, onTick); }
  // For a callback that outlives the screen, such as a request's.
  template <class Function>
  auto whileOpen(Function function) const {
    return view_.whileAlive(function);
  }

 private:
  friend class SceneManager;
  Node view_;
  std::string name_;
};

using SceneMaker = std::unique_ptr<Scene> (*)();

// const RegisteredScene<HarvestView> registration{"active.harvestView"};
template <class Kind>
struct RegisteredScene : Registered<SceneMaker> {
  explicit RegisteredScene(const std::string& name)
      : Registered(name, []() -> std::unique_ptr<Scene> { return std::make_unique<Kind>(); }) {}
};
