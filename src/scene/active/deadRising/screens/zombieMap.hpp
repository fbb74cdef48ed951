#pragma once

#include <map>

#include "scene/active/deadRising/rules/mapRules.hpp"
#include "scene/active/deadRising/screens/siege.hpp"
#include "scene/active/deadRising/screens/sprite.hpp"

// What both maps share: the sprites on the track, the gate, the buff panel, the scrolling and the link to
// the camp's pushes. The defend map's track runs down to its gate, an attack map's up.
namespace deadRising {

class ZombieMap {
 public:
  ZombieMap(Siege& siege, Side side, Prefab root);
  // The buff panel's bindings read it where it was made.
  ZombieMap(const ZombieMap&) = delete;
  ZombieMap& operator=(const ZombieMap&) = delete;

  DeadRisingViewModel& model() const { return *siege_.model; }
  MapState& state() const { return model().mapOf(side_); }

  // Farthest first on the own map, nearest first on an enemy's, so that nearer zombies draw on top.
  void placeZombieSprites();
  void markCountdownZombies();
  // One step of every sprite; the rows whose arrival has passed.
  Zombies marchZombieSprites();
  void applyZombieDiff(const Diff& diff);
  // Each sprite takes the HP of its row in the map state.
  void takeRowsHP();
  void removeAllSprites();

  void refreshGateView();
  // When the gate is down: runs `stop`, shows the fallen panel and answers true.
  bool checkGateFallen(const Callback& stop);
  // An unchanged map brings no diff and changes nothing.
  void applyMapSync(const std::optional<Diff>& diff, const Callback& gameOver);
  void playGateCrashEffect() const;
  void drawDistanceMarkers() const;

  // The counters of buff zombies and the three buff lines.
  void refreshBuffPanel();

  // Scrolling: a drag on `surface`, flings every frame, and slides that take no touches meanwhile.
  void attachDrag(Node surface);
  void slideTo(double offset, Millis time, Callback done = {});
  double offset() const { return mapView_.y(); }

  // Push mode only. `forced` leaves another camp's channel, keeping the handler if asked.
  void joinMapLink(Fn<void(const Value&)> handler);
  void leaveMapLink(std::optional<PlayerKey> forced = {}, bool keepsHandler = false) const;
  void applyMapPush(const Value& push, const Callback& gameOver);

  // The defend map's zombies open their fight; after each change of the counts, what depends on them.
  Fn<void(const Zombie&)> onZombieTap;
  Callback onCountsChanged;
  Prefab root;

 private:
  PlayerKey camp() const;
  void addSprite(const Zombie& row, bool isNew);
  Node createGateFallenPanel() const;
  void jumpToKind(int kind);
  void hookBuffArrows() const;
  int buffZombies(int slot) const;
  void bindBuffPanel() const;
  bool onTouch(const Touch& touch);

  Siege& siege_;
  Side side_;
  Node mapView_, track_, surface_;
  std::map<int64_t, ZombieSprite> sprites_;
  std::optional<int64_t> drawnHP_;
  MapDrag drag_;
};

// Five crows that circle over a gate for ever.
Node createCrowFlock();

}  // namespace deadRising
