/*
 * Does the sums behind both maps: track positions, scrolling, poll timing, dispatch rules and the
 * coloured count and buff lines. The side decides the sign of a track position, the order of the
 * distance markers and the height of the scroll range. Only MapDrag and SyncCountdown hold state;
 * a drag gathers movement in touch calls and hands it out in frame().
 */
#include "scene/active/deadRising/rules/mapRules.hpp"

#include <algorithm>
#include <cmath>

#include "tools/markup.hpp"
#include "util/mathlib.hpp"

namespace deadRising {
namespace {

constexpr int64_t flingBelowMs = 300;
constexpr double dragShare = 0.5, decay = 0.98, slowest = 0.4, pointsPerFrame = 20;
constexpr double markerGap = 345, defendFirstMarker = 401, attackFirstMarker = 404;

}  // namespace

double trackY(double walked, double pointsPerDistance, Side side) {
  return walked * pointsPerDistance * direction(side);
}

std::array<Marker, 10> distanceMarkers(Side side) {
  std::array<Marker, 10> markers;
  for (int i = 1; i <= 10; ++i) {
    Marker& marker = markers[size_t(i) - 1];
    if (direction(side) > 0) {
      // The defend map runs from 746 with 10 up to 3851 with 100; the attack map from 404 with 100
      // up to 3509 with 10, so its numbers fall with height.
      marker = {defendFirstMarker + markerGap * i, 10 * i};
    } else {
      marker = {attackFirstMarker + markerGap * (i - 1), 10 * (11 - i)};
    }
  }
  return markers;
}

OffsetRange offsetRange(Side side) { return {1334, direction(side) > 0 ? defendMapHeight : attackMapHeight}; }

void MapDrag::began(double y, int64_t ms) {
  speed_ = 0;
  lastY_ = startY_ = y;
  startMs_ = ms;
}

void MapDrag::moved(double y) {
  speed_ = 0;
  // Adds up, since several moves may come between two frames; frame() applies the sum once and
  // clears it.
  pending_ += (y - lastY_) * dragShare;
  lastY_ = y;
}

void MapDrag::ended(double y, int64_t ms) {
  speed_ = 0;
  // Speed is in points per frame: 150 points in 100 ms give 1.5 * 20 = 30. The first frame slows
  // that to 29.4 and moves the map by half, 14.7.
  const int64_t duration = ms - startMs_;
  // A touch of no measurable length would fling for ever.
  if (duration > 0 && duration < flingBelowMs) speed_ = (y - startY_) / double(duration) * pointsPerFrame;
}

double MapDrag::frame(double offset, OffsetRange range) {
  if (std::abs(speed_) > slowest) {
    speed_ *= decay;
    pending_ += speed_ * dragShare;
  }
  // What goes past an edge is dropped, not saved for the way back. The range must have low no
  // greater than high, as std::clamp requires; offsetRange gives such a range.
  const double moved = std::clamp(offset + pending_, range.low, range.high);
  pending_ = 0;
  return moved;
}

bool SyncCountdown::tick() {
  // With 2 ticks the counter goes 1, 0, -1, so the third call syncs and starts again from 2.
  if (--left_ >= 0) return false;
  left_ = ticks_;
  return true;
}

DispatchCheck dispatchCheck(int64_t enemyGateHP, bool isOpenNow, int64_t mapCap, int64_t onMap,
                            bool isWarned) {
  if (enemyGateHP <= 0) return DispatchCheck::eliminated;
  if (!isOpenNow) return DispatchCheck::dayOver;
  // A cap of -1 means no limit and must not count as a full map.
  if (mathlib::subtracted(mapCap, onMap) <= 0 && mapCap != -1) return DispatchCheck::capReached;
  if (enemyGateHP <= lowGateHP && !isWarned) return DispatchCheck::warnLowGate;
  return DispatchCheck::dispatch;
}

int64_t dispatchMax(int64_t mapCap, int64_t onMap, int64_t held) {
  // With a cap of 30, 28 on the map and 5 held, 2 may go. A full map leaves no positive amount,
  // which dispatchCheck reports as capReached.
  return mapCap == -1 ? held : std::min(mathlib::subtracted(mapCap, onMap), held);
}

std::string zombieCountLine(int64_t onMap, int64_t mapCap) {
  if (mapCap <= 0) return markup::format("僵尸数量：<text color = '6CFF00'>{1}</text>", onMap);
  const char* color = onMap > mapCap ? "DF320A" : "6CFF00";
  return markup::format("僵尸数量：<text color = '{1}'>{2}/{3}</text>", color, onMap, mapCap);
}

std::string buffLine(Buff buff, double percent, double cap) {
  static constexpr std::array<const char*, buffCount> captions{"全体血量", "全体速度", "全体伤害"};
  const char* color = percent >= cap ? "DF320A" : "6CFF00";
  return markup::format("{1}<text color = '{2}'>+{3}%</text>", captions[size_t(buff) - 1], color, percent);
}

int buffKind(const Config& config, Buff buff) {
  static constexpr std::array<int, buffCount> layoutKinds{5, 3, 4};
  int found = layoutKinds[size_t(buff) - 1];
  for (const ZombieKind& kind : config.kinds) {
    if (kind.buff == buff) found = kind.kind;
  }
  return found;
}

double buffStripX(int shown) {
  static constexpr std::array<double, buffCount> places{682, 618, 536};
  return places[size_t(std::clamp(shown, 1, buffCount)) - 1];
}

}  // namespace deadRising
