#pragma once

#include <memory>
#include <string>

#include "cUI/bindings.hpp"
#include "scene/active/unionClash/rules/rows.hpp"
#include "scene/active/unionClash/rules/rules.hpp"
#include "scene/active/unionClash/screens/stage.hpp"

// The strips of the war's main screen: damage, countdown, elimination line, kill ticker and action button.
namespace unionClash {

// The countdown strip's label, value and the value's colour, as its ticker last set them.
struct CountdownLine {
  std::string label, value, color = "green";
};

// What the damage strip, the elimination line and the countdown show; whether the first two show at all
// follows the phase the main view was built for, as the strips' places do.
cui::Bindings stripBindings(const Model& model, Phase builtFor,
                            const std::shared_ptr<const CountdownLine>& countdown);
// Places the strips under the top bar, each under the one above it that shows; returns the damage strip's
// share, for the pages that open under the strips.
double placeStrips(const Prefab& main);
// Keeps `countdown` at the phase each second and writes the strips, centring the line on its text; at the end
// of the claims it says so and leaves.
void runCountdown(const Prefab& main, const Model& model, const std::shared_ptr<CountdownLine>& countdown);
// The kill broadcasts, for `proveConfig`[2] seconds.
void createKillTicker(Node holder, const Model& model);
// Rebuilt as the yamen's state changes, and at the end of its cooling.
void installActionButton(Node layer, Stage* stage, const Model& model);
// Then `next`: in the phases before and after the day's battle hours only.
void showBattleTimeNotice(Stage* stage, const Model& model, Callback next);
// The text of a kill broadcast.
std::string lampText(const UnionClashViewModel& model, const LampRow& row);

}  // namespace unionClash
