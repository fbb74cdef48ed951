#pragma once

#include "scene/active/unionClash/records.hpp"
#include "scene/active/unionClash/sceneHooks.hpp"

// The strips of the war's main screen: damage, countdown, elimination line, kill ticker and action button.
namespace unionClash {

// Writes the damage strip, and installs `refreshBlood`; returns the strip's height for the strips below.
double showDamageStrip(const Prefab& main, const Hooks& hooks, const Model& model);
// Keeps the countdown strip at the phase; at the end of the claims it says so and leaves.
void runCountdown(const Prefab& main, const Model& model);
void showEliminationLine(const Prefab& main, const Model& model);
// The kill broadcasts, for `proveConfig`[2] seconds.
void createKillTicker(Node holder, const Model& model);
// Installs `refreshBtnState` and runs it.
void installActionButton(Node layer, const Hooks& hooks, const Model& model);
// Then `next`: in the phases before and after the day's battle hours only.
void showBattleTimeNotice(const Hooks& hooks, const Model& model, Callback next);
// The text of a kill broadcast.
std::string lampText(const UnionClashViewModel& model, const LampRow& row);

}  // namespace unionClash
