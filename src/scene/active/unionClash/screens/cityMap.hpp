#pragma once

#include "scene/active/unionClash/screens/stage.hpp"

namespace unionClash {

struct CityMapView {
  Node root;
  Callback pointAtOwn;  // the arrow over the own coalition, for a moment
};

// Every coalition on a strip that scrolls sideways, laid out anew as hit points change.
CityMapView createCityMap(Stage* stage, const Model& model);
// One coalition's cities on a page in the page layer; before the war, the own coalition's in preview with its
// naming line. Laid out anew as hit points change and as a coalition takes its name.
Node createCityPage(Stage* stage, const Model& model, int64_t unionID, bool isPreview);

// Where the k-th coalition of the map stands, from 1.
Point mapAnchor(int k);
// The map's pages for that many coalitions.
int mapPages(int coalitions);
// Where the map opens: on the own coalition, or in the middle without one.
double mapOffset(int coalitions, double ownX);

}  // namespace unionClash
