#pragma once

#include <map>

#include "cUI/prefab.hpp"
#include "scene/active/findChouheung/findChouheungViewModel.hpp"

namespace findChouheung {

// What the board asks of its screen.
struct BoardHost {
  Fn<void(Callback onClose)> openGallery;
  Fn<void(Callback onClose)> openMissions;
  Callback goHome;
};

// The shared board: rows of five veiled beauties, re-read while open.
class SearchBoard {
 public:
  SearchBoard(Node parent, FindChouheungViewModel& model, BoardHost host, Callback onClose);

 private:
  void tick(int64_t now);
  cui::Bindings bindings();
  void followRound();
  void refreshSlots(std::optional<Millis> delay);
  void refreshSlot(int slot, std::optional<Millis> delay);
  void buildRow(Node row, int index);
  void buildNotices();
  void reread(Callback then);
  bool refusesReveal();
  void revealOne(int slot);
  void revealTen();
  void shield();
  void unshield();
  void floatCost(int count);
  void showFoundByOther();
  Node veiled(int slot);
  int rowOf(int slot) const;

  FindChouheungViewModel& model_;
  BoardHost host_;
  int perRow_;
  Prefab root_;
  Node shield_;
  ActiveState state_{};
  int64_t lastRead_ = 0;
  bool isPaused_ = false;
  std::map<int, Prefab> slots_;
  std::map<int, int> recoveryMarks_;  // by row
  std::set<int> shownFinds_;          // rounds whose find was shown
};

}  // namespace findChouheung
