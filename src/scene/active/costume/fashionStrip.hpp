#pragma once

#include "cUI/prefab.hpp"
#include "platform/display/node.hpp"
#include "platform/skeleton/skeleton.hpp"
#include "scene/active/costume/costumeViewModel.hpp"
#include "scene/active/costume/frame.hpp"

namespace costume {

// The disguise's look panel: the player previews the fashion at the centre of a strip that a finger moves;
// after a draw the strip rolls on to the drawn fashion.
class FashionStrip {
 public:
  FashionStrip(Node view, Node main, ClothChangeViewModel& model, FrameHooks hooks);
  void animateDraw(int drawn);

 private:
  void rebuildStrip(bool isDrawing);
  Node buildItem(const FashionRow& row, bool isSelected, bool isDrawing);
  void dress(int fashionID);
  void showTip(const FashionRow& row);
  void onTouch(const Touch& touch);
  void moveIcon(bool isNext);
  void roll(int step, int steps, Callback done);
  void showResult(int drawn);
  void travel(int drawn);
  const FashionRow& rowOf(int fashionID) const;

  Node view_, main_, figure_, effect_, dim_, strip_;
  Prefab stage_;
  FashionRow tipped_;  // the fashion whose tip shows
  Skeleton role_;
  ClothChangeViewModel& model_;
  FrameHooks hooks_;
  size_t centre_ = 0;
  double stripX_ = 0, itemWidth_ = 0, pressX_ = 0;
  bool isBusy_ = false, isArmed_ = false;
};

}  // namespace costume
