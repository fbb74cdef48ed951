#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/multiDrawAward/multiDrawAwardViewModel.hpp"

namespace multiDraw {

Prefab createPiece(std::string_view builder, const Value& with = {});
// What the activity's layout names in its `vars`.
double layoutNumber(std::string_view name);
Point layoutPoint(std::string_view name);
// Of the pack in the documents directory.
Resource packArt(int activeID, std::string_view name);

struct Pool {
  std::vector<Node> lights;  // over the current layer's free prizes, in position order
  Node grandPrize, row;      // of the current layer
  int positions = 0;
};

// Lays out the layers in `group`, the top first.
Pool drawPool(Node group, const MultiDrawAwardViewModel& model);

}  // namespace multiDraw
