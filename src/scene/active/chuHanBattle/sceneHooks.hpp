#pragma once

#include <memory>

#include "platform/display/node.hpp"

namespace chuHanBattle {

class ChuHanBattleViewModel;

// What the main screen's pieces reach of each other. A hook that is not set yet does nothing.
struct SceneHooks {
  Node view;  // parent of every screen and popup of the scene
  Node txtDownActiveState;
  Callback refreshMidRank, refreshSuccess;
  Callback refreshRedImg2;  // set by the open details dialog

  static void run(const Callback& hook) {
    if (hook) hook();
  }
};

using Hooks = std::shared_ptr<SceneHooks>;
using Model = std::shared_ptr<ChuHanBattleViewModel>;

}  // namespace chuHanBattle
