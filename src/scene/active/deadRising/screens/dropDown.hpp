#pragma once

#include "cUI/prefab.hpp"

// The choice box of the lists: the server filter of the camp list and the order of the zombie list.
namespace deadRising {

struct DropDown {
  Node host;      // the box and its drop-down
  Node maskHost;  // the click-away layer
  std::string label;
  std::vector<std::string> choices;
  double rowHeight = 50;
  int fixedRows = 11;            // beyond it the drop-down scrolls, this many rows high
  Fn<void(int index)> onChoose;  // from 0, after the drop-down has closed
};

void buildDropDown(const DropDown& options);

}  // namespace deadRising
