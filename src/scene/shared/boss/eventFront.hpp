#pragma once

#include <memory>

#include "cUI/prefab.hpp"
#include "platform/time/task.hpp"
#include "scene/shared/boss/rankModel.hpp"

// The front of an event's main screen where the servers fight a shared enemy (the demon empress, the
// mausoleum dig). The event's layout gives the tags; the dates are read from the model as they stand.
namespace boss {

// Into `_gDetails`, from the event's `createAreas` and `createDates`: its servers in a scroll of up to two
// and a half lines, then the dates, the hours and whether the player holds the voucher.
void fillEventDetails(Prefab root, const PrefabModule& fabs, const RankModel& model,
                      const std::vector<int64_t>& areas, const std::string& propName);

struct EventStatusLook {
  std::string enterTag;  // the way into play, shown only within the hours
  Callback onOver;       // a refresh found the run over
};

// `_txtStatus` on `_imgStatus` counts down to today's hours or says why there are none; from the end of play
// `_txtSettle` on `_imgSettle` counts down the settlement, and then the run is over.
class EventStatus {
 public:
  EventStatus(Prefab root, std::shared_ptr<const RankModel> model, EventStatusLook look);
  void refresh();

 private:
  friend EventStatus& showEventStatus(Prefab, std::shared_ptr<const RankModel>, EventStatusLook);
  void start();
  void showSettlement(bool hidesEnter);
  // From the end of play, every second until the settlement's end.
  void countSettlement();
  // On the first tick at or past the settlement's end, so that a late tick cannot skip it.
  void tickSettlement(int64_t now);
  Node enter() const { return root_[look_.enterTag]; }

  const Prefab root_;
  const std::shared_ptr<const RankModel> model_;
  const EventStatusLook look_;
  Task countdown_, settlement_;
  bool isSettling_ = false, isCounting_ = false;
};

// Owned by `root`.
EventStatus& showEventStatus(Prefab root, std::shared_ptr<const RankModel> model, EventStatusLook look);

}  // namespace boss
