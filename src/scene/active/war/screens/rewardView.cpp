#include "scene/active/war/screens/rewardView.hpp"

#include "gamelib/awards/awardBox.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/navigation/bound.hpp"
#include "model/userModel.hpp"
#include "scene/active/war/screens/exchangeTab.hpp"
#include "scene/active/war/screens/rewardTab.hpp"
#include "tools/timelib.hpp"

namespace war {
namespace {

PrefabModule fabs() { return gFabsMgr("active.warView.rewardFabs"); }

class RewardView {
 public:
  RewardView(Prefab root, Node view, const WarModel& model) : root_(root), view_(view), model_(model) {
    for (int index = 1; index <= 3; ++index) {
      tabs_.push_back(gUI::pakTab(root[concat("_tab", index)], {.listener = [this, index] { choose(index); },
                                                                .defaultColor = "newTabDefault",
                                                                .defaultStrokeColor = "",
                                                                .overColor = "newTabOver",
                                                                .overStrokeColor = ""}));
    }
    root["_gRed"].toFront();
    bindToModel(*model, root,
                {{"hasNews1", [this] { return isRed(Stage::final); }},
                 {"hasNews2", [this] { return isRed(Stage::promotion); }},
                 {"showsStripBack", [this] { return !isExchangeShown_; }}});
    choose(1);
  }

 private:
  WarViewModel& model() const { return *model_; }

  void choose(int index) {
    const Node content = root_["_gContent"];
    content.removeChildren();
    for (int other = 1; other <= std::ssize(tabs_); ++other) tabs_[other - 1].setChecked(other == index);
    if (index == 3) {
      model().activityaward(content.whileAlive([this, content] {
        isExchangeShown_ = true;
        root_.update();
        root_["_imgFrame"].setHeight(fabs().number("exchangeFrameHeight"));
        createExchangeTab(content, model());
      }));
      return;
    }
    isExchangeShown_ = false;
    root_["_imgFrame"].setHeight(fabs().number("rewardFrameHeight"));
    createRewardTab({.content = content,
                     .screen = root_,
                     .view = view_,
                     .model = model_,
                     .stage = index == 1 ? Stage::final : Stage::promotion});
    // The dots read the clock too.
    root_.update();
  }

  bool isRed(Stage stage) const {
    const ActivityTime time = stageTime(model(), stage);
    const int state =
        model().checkInRankByRankType(tournamentID, static_cast<int>(stage), stageRank(model(), stage));
    // From the end of the settlement, even where it outlasts the end of claiming.
    return state == 1 && timelib::getCurTime() >= time.settledAt();
  }

  Prefab root_;
  Node view_;
  WarModel model_;
  std::vector<Tab> tabs_;
  bool isExchangeShown_ = false;  // once its points are in
};

}  // namespace

ActivityTime stageTime(const WarViewModel& model, Stage stage) {
  return model.data.schedule.setTimeConfig()[stage == Stage::promotion ? 0 : 1];
}

Rank stageRank(const WarViewModel& model, Stage stage) {
  return stage == Stage::promotion ? model.data.myAlliancsecondeRank : model.data.myAllianceRankThefinal;
}

Node showRewardView(Node view, const WarModel& model) {
  const Popup popup = openFullPanel(view, model);
  const Prefab root = popup.add(fabs().create("createRewardView")).as<Prefab>();
  popup.closeWith(root["_top/btnClose"]);
  root.own<RewardView>(root, view, model);
  return popup;
}

namespace {

const Registered<PanelOpener> opener{"rewards",
                                     {[](Node view, const WarModel& model) { showRewardView(view, model); }}};

}  // namespace

}  // namespace war
