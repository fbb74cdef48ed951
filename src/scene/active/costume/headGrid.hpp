#pragma once

#include <map>

#include "cUI/button.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/costume/costumeViewModel.hpp"
#include "scene/active/costume/frame.hpp"
#include "scene/active/costume/roll.hpp"

namespace costume {

// The face change's look panel: a guide by a smoking pot, and the heads four to a row, limited ones first.
class HeadGrid {
 public:
  HeadGrid(Node view, Node main, HeadChangeViewModel& model, FrameHooks hooks);
  // The stamps of the limited heads already drawn.
  void showStamps() const;
  void animateDraw(int drawn);

 private:
  struct Button {
    cui::Button face;
    Node stamp, slot;
  };
  void buildGrid();
  void addButton(const HeadRow& row, Point at);
  static void press(const Button& button, bool isPressed);

  Node view_;
  HeadChangeViewModel& model_;
  FrameHooks hooks_;
  GridPitch pitch_;
  ScrollView grid_;
  std::map<int, Button> buttons_;
  double top_ = 0, bottom_ = 0;
};

}  // namespace costume
