#pragma once

#include "cUI/prefab.hpp"
#include "model/award.hpp"

// The awards on a pack's card: the first in `_gIcon`, the rest in `_gPackIcons` four to a line, with empty
// backs filling the last line. `_gPack` shows only where there are lines, and `_gBottom` moves below them.
namespace packs {

struct PackLines {
  double lineHeight;
  double head;  // above the first line, where there is one
};

// The lines that the awards after the first fill.
int packLines(size_t awardCount);
// What those lines add to the card's height.
double packLinesHeight(int lines, const PackLines& look);

struct PackIcons {
  std::vector<Node> glows;  // the sold-out card hides them
  std::vector<Node> icons;  // one an award, in their order
};
PackIcons fillPackCard(Prefab card, const Awards& awards, int lines, const PackLines& look);

}  // namespace packs
