#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/multiDrawAward/multiDrawAwardViewModel.hpp"

namespace multiDraw {

Prefab createPiece(std::string_view builder);
// Of the pack in the documents directory.
Resource packArt(int activeID, std::string_view name);

struct Pool {
  std::optional<Award> cost;  // of the next draw
  std::vector<Node> lights;   // over the current layer's free prizes, in position order
  Node grandPrize, row;       // of the current layer
  int positions = 0;
};

// Counts the next draw, then lays out the rules, the layers and the cost row.
Pool redrawPool(Prefab root, MultiDrawAwardViewModel& model);

}  // namespace multiDraw
