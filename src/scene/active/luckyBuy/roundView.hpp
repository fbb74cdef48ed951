#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/luckyBuy/luckyBuyViewModel.hpp"

namespace luckyBuy {

inline PrefabModule fabs() { return gFabsMgr("active.luckyBuyView.luckyBuyViewFabs"); }
inline Prefab build(std::string_view builder) { return fabs().create(builder); }

// One round: its grand prize, and below it the pack or, after the draw, the result. An unknown round shows
// nothing.
void showRound(Node holder, int roundID, Node screen, LuckyBuyViewModel& model);

}  // namespace luckyBuy
