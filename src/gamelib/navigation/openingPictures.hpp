#pragma once

#include <string>
#include <vector>

#include "util/registry.hpp"

// What a scene shows as it opens, named beside its registration so that its pictures are decoded while its
// entry request is in flight:
//   const OpeningPictures pictures{"active.harvestView", {.builders =
//   {"active.harvestView.mainFabs:createMain"}}};
struct Opening {
  std::vector<std::string> builders;  // "module:builder", as `gFabsMgr(module).create(builder)` builds
  std::vector<std::string> files;     // what code names, such as sheets of effects
};

using OpeningPictures = Registered<Opening>;

namespace gFunc {

// Starts decoding the scene's opening pictures, and drops those of a scene that was not opened after all.
void prefetchOpening(std::string_view sceneName, bool isAnswerAwaited);

}  // namespace gFunc
