#pragma once

#include "scene/active/raiseArmy/screens/pieces.hpp"

// The screens that the hub and the commander open and that are built on top of them: each is called once
// its request has answered.
namespace raiseArmy {

void showPlotView(Node view, const RaiseArmyViewModel& model, Callback next);
void showDetailView(Node view, RaiseArmyViewModel& model, Callback onClose);
void showQueryView(Node view, RaiseArmyViewModel& model, Node parent);
void showMessageView(Node view, RaiseArmyViewModel& model, Node parent);
void showShopView(Node view, RaiseArmyViewModel& model, Callback onClose);
}  // namespace raiseArmy
