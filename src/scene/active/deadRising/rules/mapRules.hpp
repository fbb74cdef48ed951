#pragma once

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "model/deadRising/config.hpp"

// The geometry and the small rules of both maps: where a zombie stands, how the map scrolls, when poll mode
// syncs and whether a dispatch may go. Nothing here draws.
namespace deadRising {

enum class Side;

constexpr double defendMapHeight = 4302, attackMapHeight = 4350;
// The last offset to which a jump to a buff zombie may scroll, on either map.
constexpr double jumpCeiling = 4302;
constexpr int64_t lowGateHP = 1000;

// Down the own track, up an enemy's.
inline int direction(Side side) { return int(side) == 1 ? 1 : -1; }
// Inside the zombie group, from the distance walked since the far end.
double trackY(double walked, double pointsPerDistance, Side side);

struct Marker {
  double height = 0;  // above the map's bottom
  int li = 0;         // the distance to the gate
};
std::array<Marker, 10> distanceMarkers(Side side);

// The map offset: the map's bottom at the canvas's bottom up to its top at the top.
struct OffsetRange {
  double low = 1334, high = 0;
};
OffsetRange offsetRange(Side side);

// Drag and fling of a map: half the finger's way; a touch under 300 ms flings on, slowing every frame.
class MapDrag {
 public:
  void began(double y, int64_t ms);
  void moved(double y);
  void ended(double y, int64_t ms);
  void stop() { speed_ = 0; }
  // The offset after one frame.
  double frame(double offset, OffsetRange range);
  double speed() const { return speed_; }

 private:
  double lastY_ = 0, startY_ = 0, pending_ = 0, speed_ = 0;
  int64_t startMs_ = 0;
};

// Poll mode: a sync every `ticks` + 1 ticks, every tick at 0 or less.
class SyncCountdown {
 public:
  // Below 0 syncs on every tick, as 0 does.
  explicit SyncCountdown(int64_t ticks) : ticks_(std::max<int64_t>(ticks, 0)), left_(ticks_) {}
  // True when this tick syncs.
  bool tick();
  void reset() { left_ = ticks_; }

 private:
  int64_t ticks_, left_;
};

enum class DispatchCheck { eliminated, dayOver, capReached, warnLowGate, dispatch };
// The first rule that holds, in the order of the prop slots' taps.
DispatchCheck dispatchCheck(int64_t enemyGateHP, bool isOpenNow, int64_t mapCap, int64_t onMap,
                            bool isWarned);
// How many props one use may spend; no cap at -1.
int64_t dispatchMax(int64_t mapCap, int64_t onMap, int64_t held);

// "僵尸数量：" with the cap, red only above it.
std::string zombieCountLine(int64_t onMap, int64_t mapCap);
// One line of the buff panel, red once the buff reaches its cap.
std::string buffLine(Buff buff, double percent, double cap);
// Where the buff-zombie strip stands for one to three counters shown.
double buffStripX(int shown);
constexpr std::array<double, buffCount> buffCounterX{34, 99.5, 166};
// The zombie kind whose survival raises a buff, as the configuration has it; a later kind of the same buff
// wins, as for the buff it adds. Without one, the layout's kinds 5, 3 and 4 for HP, speed and damage.
int buffKind(const Config& config, Buff buff);

}  // namespace deadRising
