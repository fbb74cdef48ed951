#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/sundry/sundryViewModel.hpp"

// The four pages of the overlay. Each is built in `view`, which the model outlives, and calls `close` once.
namespace sundry {

void createReturnWelfare(Node view, SundryViewModel& model, Callback close);
void createWantStrong(Node view, SundryViewModel& model, Callback close);
// A tap sends the letter flying to `iconPos`.
void createRegression(Node view, int daysAway, std::optional<Point> iconPos, Callback close);
void createAntiFraud(Node view, SundryViewModel& model, Callback close);

inline PrefabModule fabs() { return gFabsMgr("active.sundryView.sundryViewFabs"); }

}  // namespace sundry
