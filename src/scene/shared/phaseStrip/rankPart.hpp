#pragma once

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/commonButton.hpp"
#include "scene/shared/phaseStrip/phaseStrip.hpp"

namespace phaseStrip {

enum class Phase { waiting, running, settling, claiming, over };

PrefabModule stripLayout();
Prefab createPiece(const char* builder, const StripOptions& options);
CommonButton createStripButton(const StripOptions& options, const std::string& caption, int btnType);
void setUsable(CommonButton button, bool isUsable);

// The left half of the strip.
class RankPart {
 public:
  RankPart(Node strip, const StripOptions& options);
  void show(Phase phase);

 private:
  // What is left out stays as it is.
  struct Look {
    std::optional<std::string> value;
    std::optional<bool> isUsable;
  };

  // The lines of the builder, as the phase last left them.
  struct Shown {
    std::string line1, line2;
    bool isRankShown = true;
  };

  cui::Bindings bindings();
  std::string rankValue() const;
  Look buttonLook(Phase phase) const;
  Look teamLook() const;
  std::string plaqueText(Phase phase) const;
  void showAreaLines(Phase phase);
  void showTeamLines(Phase phase);

  const StripOptions& options_;
  Prefab root_;
  CommonButton button_;
  Shown shown_;
};

}  // namespace phaseStrip
