// The main screen: the own alliance, the round tabs over their bracket, the round banner and the buttons.
#include "cUI/gColor.hpp"
#include "cUI/prefab.hpp"
#include "cUI/tap.hpp"
#include "data/runtimeData.hpp"
#include "gamelib/dialogs/controls.hpp"
#include "gamelib/dialogs/popup.hpp"
#include "gamelib/dialogs/rules.hpp"
#include "gamelib/navigation/bound.hpp"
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

PrefabModule fabs() { return gFabsMgr("active.refuteView.refuteViewFabs"); }

bool isSpectator() { return userModel::data().isPlayer == 2; }

class MainScreen {
 public:
  MainScreen(StagePtr scene, Prefab root) : scene_(std::move(scene)), root_(root) {}

  void build() {
    RefuteViewModel& model = *scene_->model;
    if (userModel::data().openMvpVoteTuning.isOn())
      root_["gBottom"].f("txt_204").setText(
          "活动开始时玩家可进行MVP投票，获得MVP的玩家可领取联盟排名相应MVP奖励");
    animations::breathingScale(root_["_imgLeftArrow"]);
    animations::breathingScale(root_["_imgRightArrow"]);

    // The root owns the tabs, so tabs_ stays valid as long as the root does. They must be built
    // before bindToModel(), because bindings() takes the arrows' names from them.
    tabs_ = &root_.own<MainTabs>(scene_, root_, fabs());
    tabs_->build();
    // Building the tabs has just added the banner and the tab bar to the root, so the arrows are
    // raised over them. The mask goes last and lies above the arrows too.
    root_["_gLeftArrow"].toFront();
    root_["_gRightArrow"].toFront();
    root_["_gMask"].toFront();

    // The alliance is read at the press, not at building, so it follows whatever myRankInfo holds
    // by then. An allianceID of 0 is turned back by openBattleInfo().
    const auto fight = [this] {
      const RefuteViewModel& own = *scene_->model;
      openBattleInfo(scene_,
                     {runtimeData::data().areaType, own.myRankInfo.allianceID, own.myRankInfo.allianceName});
    };
    gUI::onRelease(root_["_btnFightDetail"], fight);
    gUI::onRelease(root_["_btnGoFight"], fight);
    // When a round runs out, the answers of mayFight and showsFightState change, and updating the
    // root shows it.
    tabs_->onRoundEnd = [this] { root_.update(); };

    model.reqRankAwardDot();
    // The rank view opens once the answer is in, and not if the root has gone meanwhile. The
    // callback handed to it holds the model rather than `this`, so it does not depend on this
    // screen.
    gUI::onClick(root_["_btnRank"], [this] {
      scene_->model->reqRankAward(root_.whileAlive(
          [this] { openRankView(scene_, [model = scene_->model] { model->reqRankAwardDot(); }); }));
    });
    addRuleButton(root_, model);
    addChat();
    gUI::onClick(root_["_btnClose"], [] { gUI::homeORmap(); });
    bindToModel(model, root_, bindings());
    // Comes after the binding, which supplies the alliance's name that placeOwnRank() measures.
    placeOwnRank();
  }

 private:
  cui::Bindings bindings() const {
    const RefuteViewModel& model = *scene_->model;
    // Looks the state up anew at each evaluation, as it changes with time. Of mayFight and
    // showsFightState an entrant gets exactly one, a spectator neither.
    const auto isFighting = [this] {
      const RefuteViewModel& own = *scene_->model;
      return own.getRoundState(ownRoundOf(own)).state == RoundStage::fighting;
    };
    cui::Bindings bindings{
        {"start", [&model] { return timelib::formatDate(model.activeTimeConfig.aStart); }},
        {"end", [&model] { return timelib::formatDate(model.activeTimeConfig.aEnd); }},
        {"mayFight", [isFighting] { return !isSpectator() && isFighting(); }},
        {"showsFightState", [isFighting] { return !isSpectator() && !isFighting(); }},
        {"hasRankAwardDot", [this] { return scene_->model->hasRankAwardDot(); }},
        {"isSpectator", isSpectator},
        {"isEntrant", [] { return !isSpectator(); }},
        {"allianceName", [&model] { return model.myRankInfo.allianceName; }},
        {"allianceArea", [] { return gFunc::getPlatString(runtimeData::data().areaType); }},
        {"placing", [&model] { return model.getFightRank(model.myRankInfo.won); }}};
    std::ranges::move(tabs_->arrowBindings(), std::back_inserter(bindings));
    return bindings;
  }

  // The placing follows the alliance's name, however long.
  void placeOwnRank() const {
    const Node alliance = root_["_richTxtMyAlliance"];
    // With anchor 0 the x is the placing's left edge: a name ending at 200 and a gap of 10 put it
    // at 210.
    root_["_richTxtMyRank"].setAnchor(0, 0.5).setX(alliance.boundsInParent().xMax +
                                                   fabs().number("ownRankGap"));
  }

  void addChat() const {
    if (!scene_->chat) scene_->chat = root_.add(newGroup());
    refillChat(scene_->chat);
  }

  StagePtr scene_;
  Prefab root_;
  MainTabs* tabs_ = nullptr;  // owned by the root
};

}  // namespace

void addRuleButton(Node parent, const RefuteViewModel& model) {
  RuleTexts rows;
  for (const auto& [label, text] : model.getRuleTxt()) rows.push_back({.label = label, .text = text});
  parent.add(gUI::createRuleBtn(ruleStyle, rows)).at(fabs().point("ruleButtonAt"));
}

int ownRoundOf(const RefuteViewModel& model) {
  const int rounds = static_cast<int>(model.roundConfig.size());
  // Round 0 becomes 1 and round 7 of 5 becomes 5. An empty schedule gives 1 as well, so check the
  // size before using the result to index roundConfig.
  return std::clamp(model.myRankInfo.round, 1, std::max(rounds, 1));
}

void createMainView(const StagePtr& scene) {
  scene->content.removeChildren();
  // A chat made by an earlier main view sat inside the content just emptied. Clearing the handle
  // lets addChat() make a new group instead of filling a removed one.
  scene->chat = {};
  const Node group = scene->content.add(newGroup());
  const Prefab root = group.add(fabs().create("createMainView"));
  // The root owns the MainScreen, which keeps `this` valid for the handlers hung on the root's
  // nodes.
  root.own<MainScreen>(scene, root).build();
}

void openBattleInfo(const StagePtr& scene, const MatchSide& alliance) {
  gMusic::playEffect("button");
  RefuteViewModel& model = *scene->model;
  model.leaveTabs();
  // A bye or an id of 0 has no alliance to show. Nothing has been removed yet, so the main view
  // stays on screen.
  if (alliance.isBye() || alliance.allianceID == 0) return;
  model.showAlliance(alliance);
  // Tied to the view and not to the content, whose children are removed next: the way back must
  // outlast the main screen.
  const Callback rebuild = scene->view.whileAlive([scene] { createMainView(scene); });
  scene->content.removeChildren();
  createBattleInfo(scene, rebuild);
}

}  // namespace refute
