#pragma once

#include "scene/active/raiseArmy/sceneLinks.hpp"

// The screens that the hub and the commander open and that are built on top of them: each is called once
// its request has answered.
namespace raiseArmy {

void showPlotView(const Links& links, Callback next);
void showDetailView(const Links& links, Callback onClose);
void showQueryView(const Links& links, Node parent, const std::vector<TargetRow>& rows);
void showMessageView(const Links& links, Node parent);
void showShopView(const Links& links, Callback onClose);
}  // namespace raiseArmy
