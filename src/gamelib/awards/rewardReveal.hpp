#pragma once

#include <optional>

#include "gamelib/dialogs/popup.hpp"
#include "model/award.hpp"

namespace gUI {

// The measures of a reveal. The defaults are the sealed ceremony: five a row under a title that is stamped
// down, then a ribbon that slides in. A framed reveal shows all at once in a panel centred on the screen.
struct RevealLook {
  enum class Frame { ceremony, framed };
  Frame frame = Frame::ceremony;
  int columns = 5;
  double across = 120, down = 120;
  double firstDown = 140;  // between the first row and the second
  double iconScale = 0.9;
  // A single row of fewer is centred: with these gaps between the icons, or else at `across`.
  std::optional<double> centreGap;
  // The icons' area: so high for one row, each further row adding its step; past the cap it scrolls.
  double areaFirst = 140, areaCap = 640;
  // Framed: the panel is so much higher than the area, and sits so much lower once the area is capped.
  double panelPad = 140, capDrop = 0;
  Millis armDelay = 1300ms;  // until a tap or the back key closes it
  const char* particle = "assets/particle/4.json";
  // Framed: a closing tap clicks and the panel pops out.
  bool isDismissedLikeADialog = false;
};

struct RevealOptions {
  Node parent;
  std::string caption;  // on the ribbon
  int backIndex = 10;
  Callback onClose;
  // Other ceremonies wait: until its awards show and it can be closed; or until it has gone, and then play
  // resumes whoever paused it before; or not at all.
  enum class Hold { untilReady, untilClosed, none };
  Hold holdsPlay = Hold::untilReady;
  RevealLook look;
};

// The height of the icons' area for so many awards, capped.
double revealAreaHeight(const RevealLook& look, int awards);

// The ceremony of a claimed rank award. Once it is armed, a tap or the back key closes it. Without awards
// nothing opens and the handle is dead.
Popup showRewardReveal(const Awards& awards, const RevealOptions& options);

}  // namespace gUI
