#pragma once

#include <memory>

#include "platform/display/node.hpp"

namespace chuHanBattle {

class ChuHanBattleViewModel;

// What the siege's screens reach of each other through the scene's view group. A hook that a screen has
// not set yet does nothing.
struct SceneHooks {
  Node view;     // parent of every screen and popup of the scene
  Node gView;    // the main panel, and the battle screen over it
  Node gNotice;  // the battle screen's notice panel
  Node gReport;  // round reports; hidden while the battle screen is open
  Node gChatView;
  Node txtDownActiveState;
  Callback refreshDownFun, refreshMidRank, refreshSuccess;
  Callback refreshTab, refreshWarMid;  // set by the battle screen
  Callback clearBattle;                // empties the battle screen's groups, which stay
  Callback refreshRedImg2;             // set by the open details dialog
  Fn<void(Callback onClose)> setCloseListener;
  Callback mainLeave;     // the main screen's own close action
  Callback preFightView;  // the battle screen's pre-fight screen, for the shared yamen screens

  static void run(const Callback& hook) {
    if (hook) hook();
  }
};

using Hooks = std::shared_ptr<SceneHooks>;
using Model = std::shared_ptr<ChuHanBattleViewModel>;

// Builds the battle screen into `gView`. The battle screen registers itself here.
inline Fn<void(const Hooks&, const Model&)>& createWar() {
  static Fn<void(const Hooks&, const Model&)> builder;
  return builder;
}

}  // namespace chuHanBattle
