#pragma once

#include "scene/active/deadRising/screens/siege.hpp"

// The five dispatch slots of an attack map: free dispatches first, then props, by the rules of the map.
namespace deadRising {

class PropBar {
 public:
  // `thrown` gets what the dispatch changed on the map; nothing in push mode.
  PropBar(Siege& siege, Node group, Prefab root, Fn<void(const std::optional<Diff>&)> thrown);

  void updateSlots() const;

 private:
  DeadRisingViewModel& model() const { return *siege_.model; }
  int64_t onMap() const { return int64_t(model().attackView.map.zombies.size()); }
  int64_t freeCount(int kind) const { return model().tHaveZombieProps[size_t(kind) - 1]; }
  Prefab slot(int kind) const;
  void buildSlot(int kind);
  cui::Bindings slotBindings(int kind) const;
  void onSlotTap(int kind);
  void dispatchZombies(int kind);
  void offerShop();

  Siege& siege_;
  Node group_;
  Prefab root_;
  Fn<void(const std::optional<Diff>&)> thrown_;
  bool isWarned_ = false;  // the low-gate warning shows once an opening
};

}  // namespace deadRising
