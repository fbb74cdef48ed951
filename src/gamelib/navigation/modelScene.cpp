/*
 * Gives a scene its way out: an overlay is closed over the scene beneath, any other scene returns
 * to home or map. The button and the back key share one action.
 */
#include "gamelib/navigation/modelScene.hpp"

#include "gamelib/dialogs/popup.hpp"
#include "platform/scenes/sceneManager.hpp"

void GameScene::leave() const {
  if (sceneManager().overlay() == this) return gFunc::closeOverlay();
  gUI::homeORmap();
}

void GameScene::leaveWith(Node button, Callback leaving) const {
  // An empty callback falls back to the plain `leave`; a given one replaces it, so it has to do
  // the leaving itself.
  if (!leaving) leaving = [this] { leave(); };
  gUI::onClick(button, leaving);
  onBackKey(leaving);
}
