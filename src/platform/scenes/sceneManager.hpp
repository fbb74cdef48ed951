#pragma once

#include <deque>

#include "platform/scenes/scene.hpp"

// One scene at the bottom of the stage and at most one overlay over it. A change asked for during another
// waits until that one is through.
class SceneManager {
 public:
  // The scene that opens in place of one that is not registered.
  static constexpr const char* fallbackName = "default.standInView";

  static bool isRegistered(std::string_view name);

  void gotoScene(const std::string& name, const SceneParams& params = {});
  // Nothing beneath an overlay can be touched.
  void showOverlay(const std::string& name, const SceneParams& params = {});
  void hideOverlay();

  // Empty when there is none.
  std::string currentSceneName() const { return current_.name; }
  std::string overlayName() const { return overlay_.name; }
  Scene* overlay() const { return overlay_.get(); }
  // The model that the scene showing was opened with; null when it came with none or let it go.
  std::shared_ptr<SceneModel> currentModel() const { return current_.model.lock(); }

  // Unless it is recycled, a scene that is left stays hidden and comes back without a new `create`.
  void setRecycleOnSceneChange(bool isRecycled) { isRecycled_ = isRecycled; }
  void removeHidden();

 private:
  struct Open {
    std::string name;
    Node frame;
    Scene* scene = nullptr;
    std::weak_ptr<SceneModel> model;  // the scene's to keep
    Scene* get() const { return frame ? scene : nullptr; }
  };

  void inTurn(Callback change);
  void open(Open& slot, const std::string& name, const SceneParams& params);
  void leave(Open& slot, bool isKept);

  Node layer_;
  Open current_, overlay_;
  std::vector<Open> hidden_;
  std::deque<Callback> changes_;
  bool isRecycled_ = true;
};

SceneManager& sceneManager();
