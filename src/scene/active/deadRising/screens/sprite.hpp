#pragma once

#include "cUI/prefab.hpp"
#include "scene/active/deadRising/model/deadRisingViewModel.hpp"

// One zombie on a map: its picture, hit points, buff icons and arrival countdown.
namespace deadRising {

class ZombieSprite {
 public:
  ZombieSprite(const Zombie& row, Side side, const DeadRisingViewModel& model);
  // Its bindings read it where it was made.
  ZombieSprite(const ZombieSprite&) = delete;
  ZombieSprite& operator=(const ZombieSprite&) = delete;

  // Places it from its arrival time, by the map's buffs.
  void initZombie();
  void refreshData(const Zombie& row);
  void showThrowEffect() const;
  // One second's walk; the row once its arrival time has passed.
  const Zombie* step(int64_t now);

  Prefab root;
  Zombie data;
  bool isShowTime = false;

 private:
  const BuffTable& buffs() const;
  bool hasBuff(Buff slot) const;
  void centerBuffIcons() const;

  Side side_;
  const DeadRisingViewModel& model_;
  double curSpeed_ = 0, maxHP_ = 0;
  int64_t left_ = 0;  // seconds to the arrival, as the last step counted them
};

}  // namespace deadRising
