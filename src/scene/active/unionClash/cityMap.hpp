#pragma once

#include "scene/active/unionClash/sceneHooks.hpp"

namespace unionClash {

// Every coalition on a strip that scrolls sideways; installs `refreshCity` and `onScrollComplete`.
Node createCityMap(const Hooks& hooks, const Model& model);
// One coalition's cities on a page in the page layer; before the war, the own coalition's in preview.
// Installs `refreshMycity`, and in preview `refreshText`.
Node createCityPage(const Hooks& hooks, const Model& model, int64_t unionID, bool isPreview);

// Where the k-th coalition of the map stands, from 1.
Point mapAnchor(int k);
// The map's pages for that many coalitions.
int mapPages(int coalitions);
// Where the map opens: on the own coalition, or in the middle without one.
double mapOffset(int coalitions, double ownX);

}  // namespace unionClash
