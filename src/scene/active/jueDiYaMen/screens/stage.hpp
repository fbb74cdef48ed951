#pragma once

#include <memory>

#include "platform/display/node.hpp"
#include "scene/shared/yamen/court.hpp"

namespace jueDiYaMen {

class JueDiYaMenViewModel;

// Where the scene's screens go, beside the model they read.
struct Stage {
  Node view;           // parent of every screen of the scene
  yamen::Court court;  // what the shared yamen screens read
  Node bubble;         // the unread visits beside the own building
  Node ownAlliance;    // while open, duels start from it
  // Opens the pre-fight view; `showAttrPanel` false opens the bonus list at once.
  Fn<void(bool showAttrPanel, bool fromMap)> preFightView;
};

using StagePtr = std::shared_ptr<Stage>;
using Model = std::shared_ptr<JueDiYaMenViewModel>;

// Back-key indices of the scene's screens.
namespace index {
constexpr int map = 4, details = 5, personRank = 6, allianceRank = 7, members = 8, ownAlliance = 9,
              visits = 10, alliancePopup = 11, survivors = 12, picker = 13, preFight = 14, report = 17,
              schedule = 19, notices = 20;
}  // namespace index

}  // namespace jueDiYaMen
