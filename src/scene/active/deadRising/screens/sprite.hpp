#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/deadRising/model/deadRisingViewModel.hpp"

// One zombie on a map: its picture, hit points, buff icons and arrival countdown.
namespace deadRising {

class ZombieSprite {
 public:
  ZombieSprite(const Zombie& row, Side side, const DeadRisingViewModel& model);

  // Places it from its arrival time, by the map's buffs.
  void initZombie();
  void refreshData(const Zombie& row);
  void showTime(int64_t seconds) const;
  void showThrowEffect() const;
  // One second's walk; the row once its arrival time has passed.
  const Zombie* step(int64_t now);

  Prefab root;
  Zombie data;
  bool isShowTime = false;

 private:
  const BuffTable& buffs() const;
  void refreshBuffIcons() const;

  Side side_;
  const DeadRisingViewModel& model_;
  double curSpeed_ = 0, maxHP_ = 0;
};

}  // namespace deadRising
