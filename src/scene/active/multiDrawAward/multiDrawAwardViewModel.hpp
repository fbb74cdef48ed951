#pragma once

#include <optional>

#include "gamelib/navigation/entryQueries.hpp"
#include "gamelib/navigation/viewModel.hpp"
#include "scene/active/multiDrawAward/cycle.hpp"

namespace multiDraw {

constexpr int bigType = 23;

struct Notice {
  std::string name;
  Award award;

  static Notice from(const Value& row) { return {row[1].text(), Award::from(row[2])}; }
};

struct DrawResult {
  bool isCleared = false;
  Awards awards;
  std::vector<int> flags;  // of the layer current after the draw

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

  std::optional<DrawConfig> configOf(int activityID) const;
  bool isUnchanged() const { return drawConfig.isUnchanged(); }
  std::optional<int> getAwardLocation(const std::vector<int>& flags) const;
  std::optional<int> getLightLocation(const std::vector<int>& flags) const;
  void mappingEnter(const Value& answer);
  // `lift` runs once a failed draw's error is answered.
  void reqDrawAward(const Award& cost, Fn<void(const DrawResult&)> done, Callback lift);
  std::optional<ActivityTime> timeOf() const;

  int activeID = 0;
  std::vector<Awards> tAward;  // the layers, the top first; a layer's grand prize first
  std::vector<Notice> tTxtNotice;
  Cycle awardInfo;
  DrawConfig drawConfig;
};

}  // namespace multiDraw
