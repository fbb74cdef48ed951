#pragma once

#include <memory>

#include "platform/display/node.hpp"

namespace jueDiYaMen {

class JueDiYaMenViewModel;

// What the scene's pieces reach of each other; each is replaced when its piece is rebuilt. One not set yet
// does nothing.
struct SceneHooks {
  Node view;  // parent of every screen of the scene
  Callback refreshMap, refreshMapAnimation, refreshBtnState, refreshStamp, cleanHint;
  Callback refreshMapNotice, refreshPersonNotice;
  Node bubble;       // the unread visits beside the own building
  Node ownAlliance;  // while open, duels start from it
  // Opens the pre-fight view; `showAttrPanel` false opens the bonus list at once.
  Fn<void(bool showAttrPanel, bool fromMap)> preFightView;

  static void run(const Callback& hook) {
    if (hook) hook();
  }
};

using Hooks = std::shared_ptr<SceneHooks>;
using Model = std::shared_ptr<JueDiYaMenViewModel>;

// Back-key indices of the scene's screens.
namespace index {
constexpr int map = 4, details = 5, personRank = 6, allianceRank = 7, members = 8, ownAlliance = 9,
              visits = 10, alliancePopup = 11, survivors = 12, picker = 13, preFight = 14, report = 17,
              schedule = 19, notices = 20;
}  // namespace index

}  // namespace jueDiYaMen
