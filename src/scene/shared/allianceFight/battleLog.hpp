#pragma once

#include "cUI/prefab.hpp"
#include "scene/shared/allianceFight/logTexts.hpp"

// The numbered commentary under a playing battle, written from the slots' reports.
namespace allianceFight {

class BattleLog {
 public:
  BattleLog(Node layer, LogSides sides);

  void addReport(const Slot& slot, Report phase);
  void writeClosing(bool isLeftWin);
  int nextNumber() const { return n_; }

 private:
  void showHeader();
  void place(Node row);

  Prefab root_;
  LogSides sides_;
  int n_ = 1;
  double nextY_ = 0;
};

}  // namespace allianceFight
