#pragma once

#include <optional>
#include <string_view>

#include "platform/display/node.hpp"

// The grid of activity buttons on the home screen. Which entries it may show is fixed when it is made; each
// refresh asks their view models afresh which of them are open.
class EntryBar : public Handle<EntryBar> {
 public:
  void refresh(bool animate = false) const;
  // Opens a layered draw, fetching its image pack first if need be.
  void funcTap(int activityID) const;
  void showSevenDayDot() const;
  // Taps the first shown entry that opens `scene`, as a player would; false when none is shown.
  bool tapEntryOf(std::string_view scene) const;

  // The y of the lowest row, as of the last refresh that placed an entry.
  std::optional<double> iCountY() const;
  // Where the returning player's entry last stood.
  std::optional<Point> regressionSlot() const;
};

namespace gUI {

EntryBar createActiveButton(Node parent);

}  // namespace gUI
