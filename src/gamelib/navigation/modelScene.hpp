#pragma once

#include "gamelib/dialogs/backKey.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/navigation/viewModel.hpp"

// A screen that the back key can leave.
class GameScene : public Scene {
 protected:
  void onBackKey(Callback leave) const { gUI::sceneJump(view(), backIndex::activity, leave); }
  // An overlay closes; a full scene gives way to the home or the map.
  void leave() const;
  // The button clicks and leaves, or does `leaving` in its place, and so does the back key.
  void leaveWith(Node button, Callback leaving = {}) const;
};

// A screen with the very view model that answered its entry, or a fresh one, which maps the entry data, when
// it was opened without. A model whose mapping needs what the opening names beside its data, such as the kind
// of activity, reads that first in its `takeOpening(params)`, as its `reqEnter` does. Unless it chose
// otherwise in `create`, the back key leaves it.
template <class Model>
class ModelScene : public GameScene {
 public:
  void adopt(const SceneParams& params) override {
    model_ = std::dynamic_pointer_cast<Model>(params.model);
    if (model_) return;
    model_ = std::make_shared<Model>();
    if constexpr (requires { model_->takeOpening(params); }) model_->takeOpening(params);
    model_->mapEntered(params.enterData);
  }
  void show() override {
    if (!gUI::holdsBackKey(view())) onBackKey([this] { leave(); });
  }

 protected:
  std::shared_ptr<Model> model_;
};

// Both at once: const RegisteredScreen<HarvestView, HarvestViewModel> registration{"active.harvestView"};
template <class View, class Model>
struct RegisteredScreen : RegisteredScene<View>, RegisteredModel<Model> {
  explicit RegisteredScreen(const std::string& name)
      : RegisteredScene<View>(name), RegisteredModel<Model>(name) {}
};
