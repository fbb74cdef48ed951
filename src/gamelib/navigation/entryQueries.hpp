#pragma once

#include <vector>

#include "gamelib/navigation/activityTime.hpp"

// What the entry bar asks of a view model beyond `getIsOpen`. A model inherits, beside `ViewModel`, those
// that its row in scene/home/entryBar needs; most need none.
namespace entryBar {

// The rank races, the contest list, the summit and raising an army.
class OpenRuns {
 public:
  virtual ~OpenRuns() = default;
  virtual std::vector<ActivityTime> getOpenActive() const = 0;
};

// A dot that the model works out itself.
class OwnDot {
 public:
  virtual ~OwnDot() = default;
  // `which` as for `getIsOpen`.
  virtual bool isShowOutSideRed(int which = 0) const = 0;
};

class WelfareHub {
 public:
  static constexpr int firstCharge = -1;

  virtual ~WelfareHub() = default;
  // `firstCharge` while that offer is open, else the lowest VIP level whose welfare is unclaimed, else 0.
  virtual int isOpenVipIcon() const = 0;
  // Whether the level's welfare is still unclaimed.
  virtual bool getVipAward(int level) const = 0;
};

// One entry for each launch; `getIsOpen` is asked with its `activeID`.
class SkinLaunches {
 public:
  virtual ~SkinLaunches() = default;
  // Rows of `launchSkinConfig`.
  virtual std::vector<Value> getAllOpenActive() const = 0;
  // The latest start among the sale windows that are open now; 0 when none is.
  virtual int64_t isNewOpen(const Value& skinList) const = 0;
};

// One entry for each run; `getIsOpen` is asked with its small type, the activity id.
class LayeredDraws {
 public:
  virtual ~LayeredDraws() = default;
  virtual std::vector<ActivityTime> getAllOpenActive() const = 0;
  // The image pack: `activeID`, `activityVer`, `activityUrl`.
  virtual Value getMultiActiveConfig(int activityID) const = 0;
  virtual void reqDrawEnter(int activityID, Fn<void(const Value&)> done) = 0;
};

}  // namespace entryBar
