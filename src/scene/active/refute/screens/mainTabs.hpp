#pragma once

#include "cUI/prefab.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/refute/screens/scene.hpp"

namespace refute {

// The rules button in the corner of each of the knockout's screens.
void addRuleButton(Node parent, const RefuteViewModel& model);
// The round in which the own alliance stands, held to the schedule.
int ownRoundOf(const RefuteViewModel& model);
// The tab of a round: the final shares the semi-final's.
int tabOf(int roundID, int rounds);

// The tab bar, its arrows, the round banner and the bracket list of the main screen.
class MainTabs {
 public:
  MainTabs(StagePtr scene, Prefab root, PrefabModule fabs);

  void build();
  // What the main screen's own layout shows of the tabs, bound with its other names.
  cui::Bindings arrowBindings() const;
  void selectTab(int tab);
  void refreshTab();
  Callback onRoundEnd;  // a count-down of the banner ran out

 private:
  int tabCount() const;
  void showTab(int tab);
  void showRoundBanner();
  const RoundRow* shownRow() const;
  cui::Bindings bannerBindings();
  void writeBanner(std::string caption, std::string shown);
  void tickBanner(int64_t now);

  StagePtr scene_;
  Prefab root_;
  PrefabModule fabs_;
  ScrollView bar_;
  std::vector<Tab> tabs_;
  Prefab banner_;
  Task bannerTask_;
  int shownRound_ = 1, arrowIndex_ = 1;
  double overflow_ = 0;
  int64_t target_ = 0;
  RoundStage shownState_ = RoundStage::none;
  bool hasLabel_ = false, mayRecaption_ = true, isBannerShown_ = false;
  std::string lateTitle_, caption_, shown_;  // what the banner shows of the shown round
};

}  // namespace refute
