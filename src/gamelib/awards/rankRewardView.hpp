#pragma once

#include <string>

#include "gamelib/awards/rewardView.hpp"

namespace gUI {

struct RankRewardOptions {
  std::string rank;           // a place, or a text such as "10000+"
  bool isServerRank = false;  // the player's server won the place, not the player
  Node parent;
  int backIndex = backIndex::next;
  bool hasDetailTaps = false;
  Callback onClose;
};
// A claimed rank award: the place won and its awards. Other pop-ups wait until it closes.
Popup showRankRewardView(const Awards& awards, const RankRewardOptions& options);
std::string rankRewardLine(const std::string& rank, bool isServerRank);

}  // namespace gUI
