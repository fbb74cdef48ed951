#pragma once

#include <optional>

#include "gamelib/navigation/entryQueries.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/multiDrawAward/cycle.hpp"

namespace multiDraw {

// The activity's number on the wire, by which the server lists its runs.
constexpr int multiDrawActivity = 23;

struct Notice {
  std::string name;
  Award award;

  static Notice from(const Value& row) { return {row[1].text(), Award::from(row[2])}; }
};

struct DrawResult {
  bool isCleared = false;
  Awards awards;
  std::vector<int> flags;  // of the layer current after the draw
  // Against the flags before the draw: the prize's position from 1, and where the light stops among the free
  // prizes, the first after a clear.
  std::optional<int> won;
  int stop = 0;

  static DrawResult from(const Value& info);
};

class MultiDrawAwardViewModel : public ViewModel, public entryBar::LayeredDraws {
 public:
  bool getIsOpen(int activeID) const override;
  std::vector<ActivityTime> getAllOpenActive() const override;
  Value getMultiActiveConfig(int activityID) const override;
  void reqDrawEnter(int activityID, Fn<void(const Value&)> done) override {
    reqDrawEnter(activityID, done, {});
  }
  void reqDrawEnter(int activityID, Fn<void(const Value&)> done, Callback lift);

  // The draw's id that the opening names beside the answer that another screen fetched.
  void takeOpening(const SceneParams& params);
  void reqEnter(const SceneParams& params, Reply enter) override;
  void mapEntered(const Value& answer) override;
  // Whether the opening brought an entry answer.
  bool hasEntry() const { return hasEntry_; }

  std::optional<DrawConfig> configOf(int activityID) const;
  bool isUnchanged() const { return drawConfig.isUnchanged(); }
  std::optional<int> getAwardLocation(const std::vector<int>& flags) const;
  std::optional<int> getLightLocation(const std::vector<int>& flags) const;
  // Each showing of the pool counts the next draw, whose cost it shows; the screen shows it on the change.
  std::optional<Award> countNextDraw();
  // `lift` runs once a failed draw's error is answered. The answer takes over the cycle, charges the cost and
  // credits the prizes before `done`.
  void reqDrawAward(const Award& cost, Fn<void(const DrawResult&)> done, Callback lift);
  std::optional<ActivityTime> timeOf() const;

  int activeID = 0;
  std::vector<Awards> tAward;  // the layers, the top first; a layer's grand prize first
  std::vector<Notice> tTxtNotice;
  Cycle awardInfo;
  DrawConfig drawConfig;
  std::optional<Award> nextCost;  // as the last count found it

 private:
  void takeDraw(const Award& cost, DrawResult& result);

  bool hasEntry_ = false;
};

}  // namespace multiDraw
