#pragma once

#include <map>

#include "cUI/rowList.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "scene/active/deadRising/screens/siege.hpp"

// What the camp list and the zombie list over the defend map share: they close once the camp has fallen,
// count down the rows on their way, and come back from a map with the list scrolled where it was.
namespace deadRising {

class MapList {
 protected:
  struct Look {
    std::string arrived;         // the "抵达倒计时" line once there
    bool isButtonTimed = false;  // the row's `_btn` shows only while it counts
  };

  MapList(Siege& siege, Popup popup, Prefab root, Look look);

  DeadRisingViewModel& model() const { return *siege_.model; }
  bool isArea() const { return model().isServerCamps; }

  // Once: the march tick may ask again before the dialog is answered.
  bool closedOnFall();

  // Shows the row's count-down now and on each tick until it has arrived.
  void countDown(int64_t key, Prefab row, int64_t arrival);
  void tickCountdowns();
  void stopCountdowns() { countdowns_.clear(); }

  // Remembers where the list was before a map covers it.
  void leaveForMap();
  // After the map: the rank strip and the defend map resync, then `rebuild`, which calls `lift` once the list
  // is back. The shield goes on every road out, a refusal's too, so the list never stays dead to touch.
  void returnFromMap(Fn<void(Callback lift)> rebuild);
  void restoreScroll(double rowHeight, double listHeight, Millis time, Callback lift);

  Siege& siege_;
  const Popup popup_;
  const Prefab root_;
  cui::RowList list_;
  size_t rowCount_ = 0;

 private:
  // False once it has arrived, or its row has gone: it leaves the register.
  bool refreshCountdown(Prefab row, int64_t arrival, int64_t now) const;

  const Look look_;
  std::map<int64_t, std::pair<Prefab, int64_t>> countdowns_;  // the row and its arrival
  double scrollY_ = 0;
  bool isFallen_ = false;
};

}  // namespace deadRising
