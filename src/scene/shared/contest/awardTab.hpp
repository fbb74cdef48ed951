#pragma once

#include "scene/shared/contest/details.hpp"

namespace contest {

enum class TabKind { race, server, personal, join, alliance };

// What the details dialog shares with its tabs.
struct TabHost {
  std::shared_ptr<ContestModel> model;
  DetailsOptions options;
  ActivityTime time;
  std::optional<std::string> myMvpName;
  Node root;  // takes the dialogs that a tab opens
  Callback showTimeLeft, showAwardDots;
};

// The tiers of one award with a phase strip under them. The host must last as long as `parent`.
void openAwardTab(TabKind kind, TabHost& host, Node parent);

// Whether that tab's red dot shows now.
bool hasAwardWaiting(TabKind kind, const TabHost& host);

}  // namespace contest
