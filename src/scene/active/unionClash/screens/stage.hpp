#pragma once

#include <memory>

#include "cUI/prefab.hpp"
#include "platform/display/node.hpp"
#include "scene/shared/yamen/court.hpp"
#include "scene/shared/yamen/visits/visitStart.hpp"

namespace unionClash {

class UnionClashViewModel;
using Model = std::shared_ptr<UnionClashViewModel>;

// Where the pieces of the war's screen go, and what its rebuilds keep. Each piece hears from the model what
// it redraws on.
struct Stage {
  Node view;               // parent of every screen and popup of the war
  Node pageLayer;          // the coalition page lies in it, under the strips
  double stripDrop = 0;    // under the damage strip, when it shows
  bool isMapOnOwn = true;  // the map's layouts scroll to the own coalition
  // What the shared yamen screens read.
  yamen::Court court;
  // How a visit started by a shared list ends.
  yamen::VisitEnds visitEnds;
};

PrefabModule mainFabs();
PrefabModule mapFabs();

}  // namespace unionClash
