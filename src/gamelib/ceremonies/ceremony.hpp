#pragma once

#include "gamelib/dialogs/popup.hpp"
#include "util/context.hpp"

namespace gUI {

// What the ceremonies borrow from the home screen: `state<gUI::CeremonyHooks>()`.
struct CeremonyHooks {
  // Announces the first of these features that has just become available.
  Fn<void(const std::vector<int>& featureIDs)> checkFeatures;
  Fn<Node(int shareID)> createShareView;
};

struct CeremonyOptions {
  double maskAlpha = 0.7;
  Millis armDelay = 0ms;
  Millis closeDelay = 0ms;
  bool takesScreen = false;  // hides the roof and holds back the servants' return
  bool hasFanfare = false;   // until it closes
  Callback onClose;
};

// A pop-up in canvas coordinates that a tap anywhere closes. The back key passes it by.
Popup openCeremony(const CeremonyOptions& options);

}  // namespace gUI
