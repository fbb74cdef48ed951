#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/war/model/warViewModel.hpp"
#include "scene/active/war/rules/bracketRules.hpp"

// The bodies of the bracket's tabs, from the match lists that the model has selected.
namespace war {

PrefabModule knockoutFabs();

// The matches of a round as pairs of slots, who went on marked and named between them.
void drawMatchTab(Node content, const WarViewModel& model, const MatchTab& tab);
// The semi-finals, the final and the champion, in round phase `phase` of `getFourCtrlTime`.
void gItemFunction(Node content, const WarViewModel& model, int phase);

}  // namespace war
