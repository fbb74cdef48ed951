#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/mahjong/panels.hpp"

// What the table plays in time: the draw, the flight of a played tile and the completed set.
namespace mahjong {

// One draw, or the two tiles drawn again after a flower. A tap skips it; `next` follows either way.
void playDrawShow(Node view, bool isRedraw, Callback next);

struct TileGain {
  bool isFlower = false;
  std::vector<int> kinds;  // one picture each, repeats included
  int64_t count = 0;       // above 0: the first kind alone, so many times
  Callback listener;       // once the box is closed
};
void showTileGain(Node view, const TileGain& gain);

// The draw's popups: the flower first, then the redraw and its tiles.
void showDrawResult(Node view, const MahjongViewModel& model, Callback refresh);

// The played tile flies from the hand to its slot on the desk; `land` follows once it has gone.
struct Flight {
  Node over;           // the layer it flies in
  Node from;           // the raised hand tile
  ScrollView desk;     // scrolled to the kind's row first
  Fn<Point()> target;  // where it lands on the canvas, once the desk has moved
  double rowTop = 0;   // the desk's scroll that puts the row at the top
  std::string picture;
  Callback land;
};
void flyTile(const Flight& flight);

// The row of a set the own play has just completed lights up, and the team's score gain is told.
void celebrateSet(Node view, const PlayShow& shown, Prefab row, int kind);

}  // namespace mahjong
