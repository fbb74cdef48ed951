// The main screen: the own alliance, the round tabs over their bracket, the round banner and the buttons.
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/gotoScene.hpp"
#include "gamelib/texts/areaNames.hpp"
#include "model/userModel.hpp"
#include "platform/scroll/scrollView.hpp"
#include "scene/active/refute/screens/bracket.hpp"
#include "scene/active/refute/screens/mainTabs.hpp"
#include "scene/active/refute/screens/scene.hpp"
#include "tools/animations.hpp"
#include "tools/gMusic.hpp"
#include "tools/timelib.hpp"

namespace refute {
namespace {

constexpr int ruleStyle = 19;
constexpr double rankGap = 10;

PrefabModule fabs() { return gFabsMgr("active.refuteView.refuteViewFabs"); }

bool isSpectator() { return userModel::data().isPlayer == 2; }

class MainScreen {
 public:
  MainScreen(StagePtr scene, Prefab root) : scene_(std::move(scene)), root_(root) {}

  void build() {
    RefuteViewModel& model = *scene_->model;
    writeOwnLine();
    root_.rich("_richTxtTime")
        .format("时间：<text color = '6CFF00'>{1}-{2}</text>",
                timelib::formatDate(model.activeTimeConfig.aStart),
                timelib::formatDate(model.activeTimeConfig.aEnd));
    if (userModel::data().openMvpVoteTuning.isOn())
      root_["gBottom"].f("txt_204").setText(
          "活动开始时玩家可进行MVP投票，获得MVP的玩家可领取联盟排名相应MVP奖励");
    animations::breathingScale(root_["_imgLeftArrow"]);
    animations::breathingScale(root_["_imgRightArrow"]);

    tabs_ = &root_.own<MainTabs>(scene_, root_, fabs());
    tabs_->build();
    root_["_gLeftArrow"].toFront();
    root_["_gRightArrow"].toFront();
    root_["_gMask"].toFront();

    const auto fight = [this] {
      const RefuteViewModel& own = *scene_->model;
      openBattleInfo(scene_,
                     {runtimeData::data().areaType, own.myRankInfo.allianceID, own.myRankInfo.allianceName});
    };
    gUI::onRelease(root_["_btnFightDetail"], fight);
    gUI::onRelease(root_["_btnGoFight"], fight);
    refreshBtn(model.getTimeState2(ownRoundOf(model)).state);
    tabs_->onRoundEnd = [this] {
      refreshBtn(scene_->model->getTimeState2(ownRoundOf(*scene_->model)).state);
    };

    root_["_imgRed"].hide();
    refreshRed();
    gUI::onClick(root_["_btnRank"], [this] {
      scene_->model->reqRankAward(
          root_.whileAlive([this] { openRankView(scene_, root_.whileAlive([this] { refreshRed(); })); }));
    });
    root_.add(gUI::createRuleBtn(ruleStyle, ruleRows(model))).at(50, 35);
    rebuildChat();
    gUI::onClick(root_["_btnClose"], [] { gUI::homeORmap(); });
  }

 private:
  void writeOwnLine() const {
    const RefuteViewModel& model = *scene_->model;
    const cui::RichText alliance = root_.rich("_richTxtMyAlliance");
    const cui::RichText rank = root_.rich("_richTxtMyRank");
    if (isSpectator()) {
      alliance.setText("<text color = 'DF320A'>大人没有凭证，无法参与该活动</text>");
      alliance.setAnchor(0.5, 0.5).setX(_MW);
      rank.setText("");
      return;
    }
    alliance.format("{1}（{2}）", model.myRankInfo.allianceName,
                    gFunc::getPlatString(runtimeData::data().areaType));
    rank.format("排名：<text color = '6CFF00'>{1}</text>", model.getFightRank(model.myRankInfo.won, 2));
    rank.setAnchor(0, 0.5).setX(alliance.boundsInParent().xMax + rankGap);
  }

  void refreshBtn(RoundStage state) const {
    const bool isFighting = state == RoundStage::fighting;
    root_["_btnGoFight"].setVisible(!isSpectator() && isFighting);
    root_["_btnFightDetail"].setVisible(!isSpectator() && !isFighting);
  }

  void refreshRed() const {
    RefuteViewModel& model = *scene_->model;
    if (!isSettlementOver(model.activeTimeConfig, timelib::getCurTime())) return;
    model.reqGetAlliRankList(root_.whileAlive(
        [this] { root_["_imgRed"].setVisible(scene_->model->checkInRankByRankType(activeType, 1) == 1); }));
  }

  void rebuildChat() const {
    if (!scene_->chat) scene_->chat = root_.add(newGroup());
    refillChat(scene_->chat);
  }

  StagePtr scene_;
  Prefab root_;
  MainTabs* tabs_ = nullptr;  // owned by the root
};

}  // namespace

RuleTexts ruleRows(const RefuteViewModel& model) {
  RuleTexts rows;
  for (const auto& [label, text] : model.getRuleTxt()) rows.push_back({.label = label, .text = text});
  return rows;
}

int ownRoundOf(const RefuteViewModel& model) {
  const int rounds = static_cast<int>(model.roundConfig.size());
  return std::clamp(model.myRankInfo.round, 1, std::max(rounds, 1));
}

void createMainView(const StagePtr& scene) {
  scene->content.removeChildren();
  scene->chat = {};
  const Node group = scene->content.add(newGroup());
  const Prefab root = group.add(fabs().create("createMainView"));
  root.own<MainScreen>(scene, root).build();
}

void openBattleInfo(const StagePtr& scene, const MatchSide& alliance) {
  gMusic::playEffect("button");
  RefuteViewModel& model = *scene->model;
  model.leaveTabs();
  if (alliance.isBye() || alliance.allianceID == 0) return;
  model.showAlliance(alliance);
  const Callback rebuild = scene->view.whileAlive([scene] { createMainView(scene); });
  scene->content.removeChildren();
  createBattleInfo(scene, rebuild);
}

}  // namespace refute
